local s, f = require("lib.shapes"), require("lib.furniture")
local plumbing = require("lib.plumbing")

local function model(level)
    local style = f.style(level)
    return {
        s.move({ 0, 0, -1.12 }, plumbing.backing(level, 3, 3.5)),
        s.move({ 0, 0, 0.2 }, plumbing.water_closet(level)),
        s.move({ 1.08, 1.7, -1.1 }, plumbing.paper_roll()),
        level >= 2 and s.detail(s.cylinder({ 0.28, 0.7 }, { -1.1, 0, -0.5 }, style.accent, {
            top = 0.35, sides = 6,
        })),
        level >= 3 and s.detail(s.quad({ 2, 1.5 }, { 0, 0.09, 0.6 }, style.soft)),
        level >= 4 and s.move({ -0.35, 2.24, -0.8 }, f.pot_plant(style.accent), 0, 0.8),
        level == 5 and s.move({ 0.7, 2.9, -1.08 }, f.star(0.42)),
    }
end

return {
    id = 1003,
    name = "马桶",
    description = "全寝室最适合思考人生的座位。",
    cost = 50,
    earns = 4,
    seconds = { 5, 3 },
    gives = { clean = 3, health = 3 },
    footprint = { 3, 2.6 },
    points = {
        { role = "anyone", act = { 0, 0, 0.2 }, facing = 0, walk = { 0, 2.2 }, action = "toilet" },
    },
    model = model,
}
