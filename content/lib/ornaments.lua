-- What a room's `decor` may place: things that come with the room and are never levelled. Each has
-- an item's `footprint`, `hung` or `flat`; its model gets the placement and a number to vary by.
local s, c = require("lib.shapes"), require("lib.palette")

local CHEERFUL = { c.coral, c.teal, c.yellow, c.blue, c.rose, c.green, c.purple }

local function cheerful(number)
    return CHEERFUL[number % #CHEERFUL + 1]
end

local function rug(placed)
    local width, depth = placed.size[1], placed.size[2]
    local color = c[placed.color]
    return {
        s.box({ width, 0, depth }, { 0, 0.04, 0 }, c.shade(color, 0.1), { round = 0.5 }),
        s.box({ width - 0.7, 0, depth - 0.7 }, { 0, 0.06, 0 }, color, { round = 0.3 }),
    }
end

local function plant(_, variety)
    local function leaf(index)
        local outline = { { 0, 0 }, { 0.42, 1.3 }, { 0, 2.3 }, { -0.42, 1.3 } }
        local color = index % 2 == 0 and c.leaf or c.dark_leaf
        local lean = { rotation = { 12 + index * 4, 0, 0 } }
        return s.cutout(outline, 0.06, { 0, 1, 0.1 }, color, lean)
    end
    return {
        s.cylinder({ 0.5, 1.1 }, { 0, 0, 0 }, c.tint(cheerful(variety)), { top = 0.7, sides = 6 }),
        s.disc(0.55, { 0, 1.12, 0 }, c.soil, { sides = 6 }),
        s.around(5, leaf),
    }
end

local function poster(_, variety)
    local hills = { { -0.8, 0 }, { 0.8, 0 }, { 0.35, 0.8 }, { 0.1, 0.5 }, { -0.3, 1.2 } }
    return {
        s.panel({ 2, 2.5 }, { 0, 3.4, -0.04 }, c.white),
        s.panel({ 1.7, 2.2 }, { 0, 3.55, -0.02 }, c.tint(cheerful(variety), 0.5)),
        s.cutout(hills, 0, { 0, 3.6, 0 }, cheerful(variety)),
        s.detail(s.disc(0.25, { 0.4, 5.2, 0 }, c.white, { rotation = { 90, 0, 0 } })),
    }
end

local function notice_board()
    return {
        s.box({ 4, 2.5, 0.16 }, { 0, 3.2, -0.04 }, c.dark_wood),
        s.panel({ 3.6, 2.1 }, { 0, 3.4, 0.06 }, c.cardboard),
        s.row(4, { 0.85, 0, 0 }, function(index)
            local color = index % 2 == 0 and c.white or c.tint(cheerful(index), 0.5)
            local tilt = { rotation = { 0, 0, index * 5 - 12 } }
            return s.panel({ 0.65, 0.9 }, { 0, 3.6 + index % 2 * 0.7, 0.08 }, color, tilt)
        end),
    }
end

local function drying_rack()
    local shirt = {
        { -0.4, 0 }, { 0.4, 0 }, { 0.4, 0.9 }, { 0.7, 0.8 }, { 0.7, 1.3 }, { -0.7, 1.3 },
        { -0.7, 0.8 }, { -0.4, 0.9 },
    }
    return {
        s.mirror(s.rod(0.07, { 2.4, 0, 0.7 }, { 2.4, 3.6, 0 }, c.iron), "xz"),
        s.rod(0.07, { -2.5, 3.6, 0 }, { 2.5, 3.6, 0 }, c.iron),
        s.row(3, { 1.5, 0, 0 }, function(index)
            return s.cutout(shirt, 0, { 0, 2.25, 0.08 }, cheerful(index))
        end),
    }
end

return {
    rug = { footprint = { 0, 0 }, flat = true, model = rug },
    plant = { footprint = { 1.4, 1.4 }, model = plant },
    poster = { footprint = { 2, 0.2 }, hung = { 3.4, 5.9 }, model = poster },
    notice_board = { footprint = { 4, 0.3 }, hung = { 3.2, 5.7 }, model = notice_board },
    drying_rack = { footprint = { 5, 1.6 }, model = drying_rack },
}
