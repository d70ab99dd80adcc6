local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local plumbing = require("lib.plumbing")

local function model(level)
    local style = f.style(level)
    local stand = level <= 2 and f.table(level, 2.3, 1.6) or f.counter(level, 2.4, 1.6, 2)
    local tap_at = { 0, f.TOP, -0.45 }
    local towel = s.box({ 0.7, 1, 0.1 }, { 0.6, 1.12, 0.88 }, level == 1 and c.pink or c.yellow)
    return {
        s.move({ 0, 0, -0.72 }, plumbing.backing(level, 2.4, 4.5)),
        s.move({ 0, 0, 0.1 }, stand),
        s.move({ 0, f.TOP, 0.2 }, plumbing.bowl(level == 1 and c.red or plumbing.china(level))),
        s.move(tap_at, plumbing.tap(level)),
        s.move({ 0, 2.9, -0.72 }, plumbing.looking_glass(level, 1 + level * 0.2, 1.3)),
        level <= 2 and s.detail(towel),
        level >= 2 and s.move({ -0.9, f.TOP, -0.4 }, f.mug(style.accent)),
        level >= 3 and s.move({ 0.9, f.TOP, -0.4 }, f.bottle(c.rose)),
    }, { working = s.move(tap_at, plumbing.running_water()) }
end

return {
    id = 1005,
    name = "洗手池",
    description = "照镜子十分钟，洗手三秒钟。",
    cost = 40,
    earns = 3,
    seconds = { 4, 2 },
    gives = { clean = 6 },
    footprint = { 2.4, 1.8 },
    points = {
        { role = "anyone", act = { 0, 0, 1.7 }, facing = 180, action = "wash_hands" },
    },
    model = model,
}
