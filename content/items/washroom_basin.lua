local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local plumbing = require("lib.plumbing")

local function model(level)
    local style = f.style(level)
    local function at_both(part)
        return s.row(2, { 2.3, 0, 0 }, part)
    end
    local tap_at = { 0, f.TOP, -0.45 }
    return {
        s.move({ 0, 0, -0.72 }, plumbing.backing(level, 4.6, level == 1 and 3 or 4.5)),
        s.move({ 0, 0, 0.1 }, level <= 2 and f.table(level, 4.6, 1.6)
            or f.counter(level, 4.6, 1.6, 4)),
        at_both({
            s.move({ 0, f.TOP, 0.2 }, plumbing.bowl(plumbing.china(level))),
            s.move(tap_at, plumbing.tap(level)),
        }),
        s.move({ 0, 2.9, -0.72 }, {
            level >= 2 and level <= 3 and at_both(plumbing.looking_glass(level, 1.5, 1.3)),
            level >= 4 and plumbing.looking_glass(level, 4, 1.35),
        }),
        s.move({ 0, f.TOP, -0.3 }, level >= 4 and f.pot_plant(style.accent) or f.bottle(c.lime)),
    }, { working = at_both(s.move(tap_at, plumbing.running_water())) }
end

return {
    id = 1025,
    name = "公共洗手台",
    description = "洗完手甩同学一脸，是传统礼仪。",
    cost = 45,
    earns = 1,
    seconds = { 2, 1.2 },
    gives = { clean = 5 },
    footprint = { 4.6, 1.8 },
    points = {
        { act = { -1.15, 0, 1.7 }, facing = 180, action = "wash_hands" },
        { act = { 1.15, 0, 1.7 }, facing = 180, action = "wash_hands" },
    },
    model = model,
}
