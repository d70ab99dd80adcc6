local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")

local PITCH = { 2.2, 0, 0 }

-- One side's seating: a bench, stools, chairs, and at last a long sofa.
local function seats(level)
    local style = f.style(level)
    if level == 1 or level == 5 then
        return {
            s.box({ 6.2, 0.25, 1.3 }, { 0, 0.85, 0 }, level == 1 and style.top or style.accent),
            level == 1 and s.mirror(s.box({ 0.25, 0.85, 1 }, { 2.5, 0, 0 }, style.frame)),
            level == 5 and {
                s.box({ 6, 0.85, 1.1 }, { 0, 0, 0 }, style.frame),
                s.box({ 6.2, 1, 0.25 }, { 0, 1, 0.62 }, style.accent),
                s.detail({
                    s.box({ 6.3, 0.12, 0.32 }, { 0, 2, 0.62 }, style.metal),
                    s.row(3, PITCH, s.quad({ 1.5, 0.9 }, { 0, 1.12, -0.05 }, style.soft)),
                }),
            },
        }
    end
    return s.row(3, PITCH, {
        level == 3 and s.cylinder({ 0.72, 0.25 }, { 0, 0.85, 0 }, style.accent, { sides = 6 })
            or s.box({ 1.3, 0.25, 1.3 }, { 0, 0.85, 0 }, style.accent),
        s.detail({
            s.box({ 0.8, 0.85, 0.8 }, { 0, 0, 0 }, style.frame, { taper = 0.5 }),
            level == 4 and s.box({ 1.3, 1, 0.18 }, { 0, 1, 0.62 }, style.accent, {
                taper = { 0.75, 1 },
            }),
        }),
    })
end

local function model(level)
    local style = f.style(level)
    local place_mats = s.row(3, PITCH, s.quad({ 1.3, 0.7 }, { 0, 0.02, 0.72 }, style.soft))
    local hot_pot = food.pot(0.45, c.gold, c.red)
    local dishes = s.row(2, { 3.4, 0, 0 }, function(index)
        return food.dish(index + level)
    end)
    return {
        f.table(level, 6.6, 2.4),
        s.mirror(s.move({ 0, 0, 2 }, seats(level)), "z"),
        s.move({ 0, f.TOP, 0 }, {
            level >= 3 and s.detail(s.mirror(place_mats, "z")),
            level == 2 and s.quad({ 6.5, 0.9 }, { 0, 0.01, 0 }, style.soft),
            level <= 3 and s.move({ 0, 0.02, 0 }, food.sauces()),
            level == 4 and f.pot_plant(c.teal),
            level == 5 and s.detail(hot_pot),
            level >= 3 and s.move({ 0, 0.02, 0 }, dishes),
        }),
    }
end

return {
    id = 1031,
    name = "餐桌",
    description = "一包纸巾就能占下的领土。",
    cost = 60,
    earns = 0.7,
    seconds = { 6, 5 },
    gives = { satiety = 3 },
    footprint = { 6.6, 5.4 },
    points = {
        { act = { -2.2, 0, -2 }, facing = 0, walk = { -2.2, -3.6 }, action = "eat" },
        { act = { 0, 0, -2 }, facing = 0, walk = { 0, -3.6 }, action = "eat" },
        { act = { 2.2, 0, -2 }, facing = 0, walk = { 2.2, -3.6 }, action = "eat" },
        { act = { -2.2, 0, 2 }, facing = 180, walk = { -2.2, 3.6 }, action = "eat" },
        { act = { 0, 0, 2 }, facing = 180, walk = { 0, 3.6 }, action = "eat" },
        { act = { 2.2, 0, 2 }, facing = 180, walk = { 2.2, 3.6 }, action = "eat" },
    },
    finish = "lacquer",
    model = model,
}
