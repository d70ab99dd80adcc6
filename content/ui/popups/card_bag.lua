-- The card collection, and the card as it lies there.
local card_art = require("lib.card_art")
local ui = require("lib.ui")
local art, theme = ui.art, ui.theme

local badge = art.sprite(48, { art.ellipse(48, nil, theme.white) })
local badge_rim = art.sprite(48, { art.ellipse(48, nil, theme.white, { stroke = 3 }) })

local card = ui.node({
    "CardItem",
    size = card_art.SIZE,
    card_art.face({
        name_at = -57,
        ui.image({
            "Image_LvBg",
            sprite = badge,
            size = 48,
            anchor = "top_left",
            at = { 4, -4 },
            ui.image({ "Rim", sprite = badge_rim, anchor = "fill" }),
            ui.text({ "Text_LV", font = 26, wraps = false, anchor = "fill" }),
        }),
        ui.bar({ "Slider", size = { 160, 30 }, at = { 0, -100 }, color = "#3C7BE8",
            track = "#171B38" }),
        ui.node({
            "Image_ChipBg",
            size = { 160, 30 },
            at = { 0, -100 },
            ui.text({ "Text_ChipCount", font = 21, outline = true, anchor = "fill" }),
        }),
    }),
    ui.tappable({ anchor = "fill" }),
})

local tabs = { anchor = "top", size = { 600, 80 } }
for index, rarity in ipairs(card_art.RARITIES) do
    tabs[index] = ui.tab({ "Tab" .. index - 1, text = rarity.name, on_change = "OnTab" })
end

local debug_buttons = {
    "DebugButtons", active = false, anchor = "bottom", at = { 0, -110 }, gap = 6,
}
for _, factor in ipairs({ "属性", "收入", "费用", "时间", "速度" }) do
    table.insert(debug_buttons,
        ui.button({ text = factor, size = { 116, 64 }, on_click = "LogFactor" }))
end

local popup = ui.popup({
    "CardBag",
    title = "校园卡册",
    size = { 680, 1090 },
    at = { 0, -20 },
    sheet = theme.shade(theme.indigo, 0.72),
    on_show = "OnShow",
    on_close = "Close",
    with = {
        type = "CardBag",
        mToggleGroup = "#Tabs",
        mCardContent = "#ScrollView",
        mTestBtnParent = "#DebugButtons",
        mGetCardBtn = "#GetCards",
    },
    ui.tabs(tabs),
    ui.panel({
        "Page",
        inset = { 0, 80, 0, 108 },
        ui.scroll({ inset = { 0, 8, 0, 8 }, cell = card_art.SIZE, gap = 12, padding = 6 }),
    }),
    ui.button({
        "GetCards",
        text = "获取卡牌",
        icon = "🎁",
        color = theme.gold,
        anchor = "bottom",
        size = { 320, 92 },
        on_click = "GoToBoxes",
        ui.red_point(),
    }),
    ui.row(debug_buttons),
})

return { ["Prefabs/Card/CardItem"] = card, ["Prefabs/UI/Popups/CardBag"] = popup }
