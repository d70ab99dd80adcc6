local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function robot(level)
    local color = level == 5 and c.gold or c.white
    return s.detail({
        s.box({ 0.55, 0.55, 0.45 }, { 0, 0, 0 }, c.blue, { taper = 0.8 }),
        s.mirror(s.rod(0.08, { 0.2, 0.4, 0 }, { 0.52, 0.65, 0.1 }, color)),
        s.box({ 0.8, 0.6, 0.6 }, { 0, 0.58, 0 }, color, { bevel = 0.1 }),
        s.panel({ 0.62, 0.32 }, { 0, 0.7, 0.32 }, c.black),
        s.glow(s.mirror(s.panel({ 0.12, 0.18 }, { 0.15, 0.77, 0.34 }, c.screen))),
        s.cone({ 0.08, 0.35 }, { 0, 1.18, 0 }, c.red, { sides = 4 }),
    })
end

local function model(level)
    local lights = s.row(3, { 0, 0.36, 0 }, {
        s.panel({ 2.5, 0.28 }, { 0, 0.78, 0.76 }, c.black),
        s.detail(s.glow(s.row(level, { 0.3, 0, 0 },
            s.panel({ 0.14, 0.12 }, { 0.4, 0.86, 0.78 }, c.lime)))),
    })
    return {
        f.counter(level, 3.4, 1.6, 1),
        level >= 2 and lights,
        s.move({ 0, f.TOP, 0 }, {
            -- The screen is turned to the class, for the demonstration.
            s.move({ 0.85, 0, 0.25 }, f.monitor(level), -10, 0.9),
            s.move({ -0.2, 0, -0.5 }, f.keyboard(level), 180),
            s.move({ -1.15, 0, 0.25 }, level >= 3 and robot(level) or f.mug(c.red), -20),
        }),
    }
end

return {
    id = 1013,
    name = "教师机",
    description = "一键锁屏，全班叹气。",
    cost = 135,
    gives = { study = { 5, 8 } },
    footprint = { 3.4, 1.6 },
    points = {
        { role = "teacher", act = { 0, 0, -1.6 }, facing = 0, action = "lecture" },
    },
    finish = "neon",
    model = model,
}
