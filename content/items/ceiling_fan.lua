local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local fixtures = require("lib.fixtures")
local motion = require("lib.motion")

local function model(level)
    local style = f.style(level)
    local outline = { { -0.12, 0.2 }, { 0.12, 0.2 }, { 0.36, 1.4 }, { 0, 1.7 }, { -0.36, 1.4 } }
    local blade = s.polygon(outline, { 0, 0, 0 }, level == 1 and style.frame or style.accent)
    local lamp = s.sphere(0.4, { 0, 5.6, 0 }, c.lamp, { glow = true, sides = 6, rings = 3 })
    local seconds = 1.5 - level * 0.15
    return {
        fixtures.bracket(level, -1.8, 0),
        s.rod(0.08, { 0, 6.1, 0 }, { 0, 6.8, 0 }, style.metal),
        s.cylinder({ 0.42, 0.4 }, { 0, 5.85, 0 }, level == 5 and c.gold or c.white, { top = 0.28 }),
        level >= 4 and lamp,
    }, {
        moving = {
            part = s.around(({ 3, 3, 4, 5, 6 })[level], blade), at = { 0, 5.95, 0 }, always = true,
            seconds = seconds, track = motion.spin(seconds, { 0, 360, 0 }),
        },
    }
end

return {
    id = 1054,
    name = "吊扇",
    description = "每个人都担心过它会掉下来。",
    cost = 40,
    earns = 2,
    gives = { health = 1 },
    improves = { "washing_machine", "dining_table", "parcel_counter" },
    footprint = { 3.6, 3.6 },
    hung = { 5.6, 7 },
    model = model,
}
