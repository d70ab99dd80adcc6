-- An opened box's cards, lying face down.
local card_art = require("lib.card_art")
local particles = require("lib.particles")
local ui = require("lib.ui")
local art, theme = ui.art, ui.theme

local VIEW = { 680, 880 }

local sparks = particles.system("Sparkle", {
    screen = true, autoPlay = false, duration = 0.4, lifetime = 0.6, burst = 8, rate = 30,
    direction = { 0, 0, 1 }, spread = 90, speed = { 380, 760 }, drag = 4, size = { 26, 52 },
    sizeOverLife = particles.SWELL,
})
local glow = art.sprite(card_art.SIZE,
    { art.box({ 204, 278 }, nil, 28, theme.white, { blur = 26 }) })
local line = art.sprite({ 200, 16 }, {
    art.box({ 200, 16 }, nil, 8, "#FFE9A0", { blur = 16 }),
    art.box({ 200, 6 }, nil, 3, theme.white),
})

local card = ui.node({
    "DrawnCard",
    ui.node({
        "CardItem",
        size = card_art.SIZE,
        ui.image({ "Glow", sprite = glow, anchor = "fill", catches = false }),
        card_art.face({ name_at = -82, named = false }),
        ui.image({ "Image_Back", sprite = card_art.back(), anchor = "fill",
            fill_method = "Downwards" }),
        ui.image({ "Line", sprite = line, size = { 200, 16 }, active = false }),
        ui.node({ "Sparks", with = sparks }),
        ui.tappable({ anchor = "fill" }),
    }),
})

local function button(name, text, color, x, action)
    return ui.button({ name, text = text, color = color, size = { 270, 92 }, anchor = "bottom",
        at = { x, 0 }, on_click = action })
end

local popup = ui.popup({
    "DrawCards",
    bare = true,
    queued = false,
    dim = "#141833F8",
    size = { 690, 1140 },
    on_hidden = "OnHide",
    with = {
        type = "DrawCards",
        mCardContent = "#ScrollView",
        mCloseBtn = "#Close",
        mOpenBtn = "#OpenAll",
        mEventMask = "#EventMask",
        card = card,
        maxViewHeight = VIEW[2],
    },
    ui.ribbon({ text = "翻开看看", anchor = "top" }),
    ui.scroll({ size = VIEW, cell = card_art.SIZE, gap = 26, padding = 16, centered = true }),
    button("Close", "收下", theme.green, -150, "HidePanel"),
    button("OpenAll", "一键开卡", theme.gold, 150, "OpenAll"),
    ui.image({ "EventMask", color = "#00000000", anchor = "fill", active = false }),
})

return { ["Prefabs/UI/Popups/DrawCards"] = popup }
