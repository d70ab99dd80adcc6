-- The tutorial's presenter: Gugu, the owl who is dean of studies. Her sprites share one frame,
-- except for the waving wing, which turns about its middle.
local art = require("lib.ui.art")
local theme = require("lib.ui.theme")

local owl = { size = { 260, 300 }, wing_size = 240, shoulder = { 78, -52 } }

local INK, DARK, CREAM = "#4A2C1A", "#8A5430", "#FFF3DA"
local FEATHERS = { "#C98A52", "#A5683A" }
local BEAK = { "#FFC53D", "#F7931E" }
local EYE_X, EYE_Y = 44, 22

-- The layers that `draw` gives for her left side and for her right.
local function mirrored(draw)
    local layers = draw(-1)
    local right = draw(1)
    table.move(right, 1, #right, #layers + 1, layers)
    return { sprite = art.sprite(owl.size, layers) }
end

local function silhouette(side)
    local tuft = { { side * 44, 78 }, { side * 98, 96 }, { side * 88, 40 } }
    return {
        art.polygon(tuft, 10, INK),
        art.polygon(tuft, 5, DARK),
        art.ellipse({ 54, 26 }, { side * 36, -135 }, INK),
        art.ellipse({ 45, 17 }, { side * 36, -135 }, BEAK),
    }
end

local function cheek(side)
    return { art.ellipse({ 104, 108 }, { side * 43, EYE_Y - 4 }, CREAM) }
end

local function eye(side)
    local x = side * EYE_X
    return {
        art.ellipse({ 32, 18 }, { side * 68, -22 }, "#FF9C9C"),
        art.ellipse(72, { x, EYE_Y }, theme.white),
        art.ellipse({ 42, 46 }, { x - side * 4 + 3, EYE_Y - 1 }, { "#2B1B14", "#6B3F22" }),
        art.ellipse(16, { x - side * 4 - 5, EYE_Y + 10 }, theme.white),
        art.ellipse(7, { x - side * 4 + 12, EYE_Y - 11 }, theme.white),
        art.ellipse(78, { x, EYE_Y }, "#D9483F", { stroke = 6 }),
    }
end

local function chest(side)
    local function feather(x, y)
        return art.line({ { x - 8, y + 4 }, { x, y - 3 }, { x + 8, y + 4 } }, 4, "#DDB17C")
    end
    return {
        feather(side * 30, -90),
        feather(side * 14, -108),
        art.polygon({ { 0, -56 }, { side * 30, -44 }, { side * 30, -70 } }, 5, theme.indigo),
    }
end

local function mortarboard()
    local board = { { -84, 6 }, { 0, 28 }, { 84, 6 }, { 0, -16 } }
    return art.sprite({ 200, 100 }, {
        art.box({ 104, 42 }, { 0, -16 }, 16, theme.navy),
        art.polygon(board, 7, theme.navy),
        art.polygon(board, 2, { "#6C79D8", theme.indigo }),
        art.line({ { 0, 6 }, { -68, 0 }, { -70, -22 } }, 4, theme.gold),
        art.polygon({ { -70, -20 }, { -76, -42 }, { -64, -42 } }, 3, theme.gold),
        art.ellipse({ 16, 10 }, { 0, 6 }, theme.gold),
    })
end

owl.body = art.sprite(owl.size, {
    mirrored(silhouette),
    art.ellipse({ 216, 236 }, { 0, -16 }, INK),
    art.ellipse({ 206, 226 }, { 0, -16 }, FEATHERS),
    art.ellipse({ 132, 104 }, { 0, -74 }, { CREAM, "#F6DDB0" }),
    mirrored(cheek),
    mirrored(eye),
    mirrored(chest),
    art.ellipse(18, { 0, -57 }, "#6C79D8"),
    art.line({ { -7, EYE_Y + 6 }, { 0, EYE_Y + 9 }, { 7, EYE_Y + 6 } }, 5, "#D9483F"),
    art.ellipse({ 20, 22 }, { 0, -22 }, "#C2452D"),
    art.polygon({ { -12, -4 }, { 12, -4 }, { 0, -19 } }, 5, BEAK),
    { sprite = mortarboard(), at = { 0, 106 }, rotation = 7 },
    art.box({ 56, 72 }, { -76, -84 }, 7, INK, { rotation = 14 }),
    art.box({ 48, 64 }, { -76, -84 }, 4, "#3CC88A", { rotation = 14 }),
    art.box({ 26, 12 }, { -78, -70 }, 2, theme.white, { rotation = 14 }),
    art.ellipse({ 44, 84 }, { -98, -72 }, INK, { rotation = 22 }),
    art.ellipse({ 35, 75 }, { -98, -72 }, DARK, { rotation = 22 }),
})

owl.eyelids = art.sprite(owl.size, {
    mirrored(function(side)
        local x = side * EYE_X
        local lashes = { { x - 18, EYE_Y - 6 }, { x, EYE_Y + 8 }, { x + 18, EYE_Y - 6 } }
        return { art.ellipse(68, { x, EYE_Y }, CREAM), art.line(lashes, 6, INK) }
    end),
})

-- It holds a pointer.
owl.wing = art.sprite(owl.wing_size, {
    art.line({ { 56, 36 }, { 84, 104 } }, 7, INK),
    art.polygon(art.star_points(12, 6, 5), 2, theme.gold, { at = { 84, 104 } }),
    art.ellipse({ 100, 52 }, { 32, 18 }, INK, { rotation = 32 }),
    art.ellipse({ 91, 43 }, { 32, 18 }, DARK, { rotation = 32 }),
})

return owl
