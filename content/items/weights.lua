local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local PLATFORM = 0.2

-- A bar along x, centred on the origin, with a plate of each colour at either end.
local function barbell(length, radius, colors)
    local plates = {}
    for index, color in ipairs(colors) do
        local at = { length / 2 - 0.55 + index * 0.24, 0, 0 }
        plates[index] = s.cylinder({ radius * (1.2 - index * 0.2), 0.22 }, at, color, {
            rotation = { 0, 0, 90 }, sides = radius > 0.4 and 8 or 5,
        })
    end
    return { s.rod(0.07, { -length / 2, 0, 0 }, { length / 2, 0, 0 }, c.steel), s.mirror(plates) }
end

local function model(level)
    local style = f.style(level)
    local plates = ({ { c.stone }, { c.charcoal }, { c.red, c.blue }, { c.red, c.yellow },
        { c.gold, c.gold } })[level]
    local rest = level == 1 and PLATFORM + 0.62 or 2.4
    local dumbbell = s.detail(s.move({ 2, PLATFORM + 0.28, 1 },
        barbell(1.3, 0.3, { level == 5 and c.gold or c.charcoal }), 90))
    return {
        s.box({ 5, PLATFORM - 0.02, 4 }, { 0, 0, 0 }, level == 1 and c.dark_wood or style.accent),
        s.quad({ 2.8, 3.7 }, { 0, PLATFORM, 0 }, c.pale_wood),
        s.move({ 0, rest, -1.3 }, barbell(4.6, 0.65, plates)),
        level >= 2 and s.mirror(s.box({ 0.26, level >= 4 and 4.8 or 2.5, 0.3 }, { 1.4, 0, -1.55 },
            style.frame)),
        level >= 3 and dumbbell,
        level >= 4 and {
            s.move({ -4, 0, 0 }, dumbbell),
            s.box({ 3.2, 0.6, 0.34 }, { 0, 4.4, -1.55 }, style.accent),
        },
        level == 5 and s.row(3, { 0.8, 0, 0 }, s.move({ 0, 4.7, -1.35 }, f.star(0.28))),
    }
end

return {
    id = 2015,
    name = "举重台",
    description = "举得起杠铃，才颠得动大勺。",
    group = "exercises",
    cost = 110,
    earns = 4,
    seconds = { 7, 5 },
    gives = { mood = 4, health = 15 },
    footprint = { 5, 4 },
    points = {
        { act = { 0, 0.2, 0.5 }, facing = 0, walk = { 0, 2.9 }, action = "lift" },
    },
    finish = "lacquer",
    model = model,
}
