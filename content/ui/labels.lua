-- The labels that float over the campus. Each stands on its anchor, a little above a head.
local ui = require("lib.ui")

local art, theme = ui.art, ui.theme

-- In the order of their ids.
local NEEDS = { "clean", "satiety", "mood", "health", "study" }
local NEED_COLORS = { "#3FB4F7", "#FF9A2E", "#FFC81F", "#FF667A", "#4FCB58" }

-- Beyond this camera size people are too small to bear bars and rings.
local CLOSE_VIEW = 66

local function need_icon(index)
    return "Image/property/" .. index - 1
end

local function for_each_need(make)
    local list = {}
    for index, need in ipairs(NEEDS) do
        list[index] = make(need, index)
    end
    return list
end

local function ring(color)
    return art.ellipse(32, nil, color, { stroke = 8 })
end

-- An icon and a number on a dark pill, which keeps them legible over a crowd.
local function amount(row)
    row.gap, row.across, row.padding = 3, "Center", { 3, 0, 11, 0 }
    row.with = { type = "Image", sprite = art.rounded(15), color = "#262B55C8" }
    return ui.row(row)
end

local circle = ui.image({
    "Circle", size = 30,
    sprite = art.sprite(42, { art.ellipse(42, nil, theme.white), ring(theme.well) }),
    with = {
        { type = "ProgressBar", fill = "Fill" },
        { type = "CircleLabel", ring = ".", footprint = { 30, 30 }, widestView = CLOSE_VIEW },
    },
    ui.image({
        "Fill", anchor = "fill", sprite = art.sprite(42, { ring(theme.green) }),
        fill_method = "Clockwise",
    }),
})

local function need_bar(need, index)
    local color, inset = NEED_COLORS[index], { 19, 3, 0, 3 }
    local function fill(name, tint, options)
        options[1], options.sprite, options.color = name, art.rounded(4), tint
        return ui.image(options)
    end
    return ui.node({
        need .. "Progress", size = { 60, 14 }, active = false,
        with = { type = "ProgressBar", fill = "bar" },
        fill("track", "#DDE1F2", { inset = inset }),
        fill("targetProgress", color .. "70", {
            inset = inset, with = { type = "ProgressBar", fill = "." },
        }),
        fill("bar", color, { inset = inset }),
        ui.image({ "icon", sprite = need_icon(index), size = 16, anchor = "left" }),
    })
end

local need_bars = ui.node({
    "NeedBars", size = 0,
    with = {
        type = "NeedBarsLabel", bars = "Bars", earnGroup = "EarnGroup",
        leastScale = 0.7, footprint = { 140, 112 }, widestView = CLOSE_VIEW,
    },
    ui.column({
        "Bars", anchor = "bottom", at = { 0, -22 }, gap = 1, padding = { 5, 5, 7, 5 },
        with = { type = "Image", sprite = art.rounded(10), color = "#FFFFFFF0" },
        for_each_need(need_bar),
    }),
    amount({
        "EarnGroup", active = false,
        ui.image({ "Image", sprite = need_icon(1), size = 29 }),
        ui.text({ text = "+10", font = 29 }),
    }),
})

local PIN = art.sprite({ 44, 52 }, {
    art.ellipse(44, { 0, 2 }, theme.shadow, { blur = 4 }),
    art.polygon({ { -8, -12 }, { 8, -12 }, { 0, -24 } }, 1, theme.white),
    art.ellipse(44, { 0, 4 }, theme.white),
})

local function on_pin(name, sprite)
    return ui.image({ name, sprite = sprite, size = 34, at = { 0, 4 }, active = false })
end

local face = ui.node({
    "Face", size = 0,
    with = { type = "FaceLabel", card = "Card", footprint = { 44, 44 } },
    ui.image({
        "Card", sprite = PIN, size = { 44, 52 }, anchor = "bottom", at = { 0, -18 },
        on_pin("angry", art.icon("😠")),
        on_pin("sad", art.icon("😭")),
        ui.node({
            "propertyGroup", anchor = "fill",
            for_each_need(function(need, index)
                return on_pin(need, need_icon(index))
            end),
        }),
    }),
})

local money = ui.node({
    "Money", size = 0,
    with = {
        type = "MoneyLabel", text = "Amount/Text", amount = "Amount",
        leastScale = 0.8, footprint = { 140, 76 },
    },
    amount({
        -- Raised by its pivot, clear of a need's gain.
        "Amount", pivot = { 0.5, -0.3 },
        ui.icon({ icon = "money", size = 30 }),
        ui.text({ text = "+100", font = 28, color = "#FFE45C" }),
    }),
})

local TAIL = art.sprite({ 24, 16 }, {
    art.polygon({ { -10, 8 }, { 10, 8 }, { 0, -6 } }, 1, theme.white),
})

local balloon = ui.column({
    "Balloon", pivot = { 0.5, 0 }, at = { 0, -12 }, padding = { 14, 8, 14, 30 },
    ui.panel({
        radius = 16, shadow = true, color = theme.white, floats = true, inset = { 0, 0, 0, 22 },
    }),
    ui.image({
        "Tail", sprite = TAIL, size = { 24, 16 }, floats = true, anchor = "bottom", at = { 0, 8 },
    }),
    ui.text({ text = "……", font = 22, size = { 200, 0 }, fit = "Height", align = "Left" }),
})

local bubble = ui.node({
    "Bubble", size = 0,
    with = {
        type = "BubbleLabel", text = "Balloon/Text", widest = 230,
        leastScale = 1, footprint = { 240, 76 },
    },
    balloon,
})

local resources, templates = {}, {}

-- In the order of the kinds.
for index, label in ipairs({ circle, need_bars, face, money, bubble }) do
    templates[index] = "Prefabs/UI/Labels/" .. label.name
    resources[templates[index]] = label
end

resources["Prefabs/UI/ObjectUIPanel"] = ui.node({
    "ObjectUIPanel", anchor = "fill", taps = false,
    with = { type = "ObjectUIPanel", templates = templates },
})

return resources
