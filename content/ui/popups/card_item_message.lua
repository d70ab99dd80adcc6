-- One card on a sheet: in detail, or as it gains chips. The controller colours the sheets.
local card_art = require("lib.card_art")
local ui = require("lib.ui")
local art, theme = ui.art, ui.theme

local function label(name, font, y, height)
    return ui.text({ name, font = font, color = theme.white, size = { 520, height },
        at = { 0, y } })
end

local function sheet(name, bonus, children)
    return ui.panel({
        name,
        radius = 40,
        color = { theme.white, "#909090" },
        anchor = "fill",
        ui.image({ "Light", sprite = card_art.light("#FFFFFF30"), size = 600, at = { 0, 135 } }),
        ui.panel({ "Image_Outline", radius = 40, anchor = "fill" , hollow = true, border = 6,
            border_color = theme.white }),
        label("Text_Level", 42, 390, 60),
        label("Text_Des", 28, -160, 120),
        ui.panel({ "Well", color = "#00000048", radius = 44, size = { 500, 88 },
            at = { 0, -350 } }),
        ui.row({
            "Bonus",
            at = { 0, -350 },
            gap = 12,
            ui.image({ max_size = 56 }),
            ui.text({ font = 36, color = theme.white }),
            bonus,
        }),
        children,
    })
end

local arrow = art.sprite(40, {
    art.polygon({ { 0, 16 }, { 14, 0 }, { -14, 0 } }, 3, "#2AE23B"),
    art.box({ 14, 20 }, { 0, -8 }, 3, "#2AE23B"),
})

local popup = ui.popup({
    "CardItemMessage",
    bare = true,
    queued = false,
    dim = "#141833F4",
    size = { 590, 880 },
    with = {
        type = "CardItemMessage",
        mMessageBg = "#Detail",
        mLvUpBg = "#LevelUp",
        mCardItem = "#CardItem",
        mButton = "#Next",
        mSkipButton = "#Skip",
    },
    sheet("Detail", ui.image({ "AddIcon", sprite = arrow, size = 40 }), {
        ui.text({ text = "集齐相同的卡牌即可升级", font = 24, color = "#FFFFFF90", at = { 0, -268 } }),
        ui.round_button({ "Close", icon = "close", color = theme.red, anchor = { 1, 1 },
            at = { -18, -18 }, on_click = "HidePanel" }),
    }),
    sheet("LevelUp", false, label("Text_Range", 34, -262, 50)),
    ui.node({ "Card", at = { 0, 135 }, scale = 1.54, taps = false,
        { template = "Prefabs/Card/CardItem" } }),
    -- Far larger than the sheet, so that a tap anywhere counts.
    ui.tappable({ "Next", size = 4000, press = 1, on_click = "NextSheet" }),
    ui.button({ "Skip", text = "跳过", color = theme.violet, size = { 220, 80 }, at = { 0, -510 },
        on_click = "HidePanel" }),
})

return { ["Prefabs/UI/Popups/CardItemMessage"] = popup }
