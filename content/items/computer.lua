local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function model(level)
    local style = f.style(level)
    local tower = {
        s.box({ 0.55, 1.2, 1 }, { 0, 0, 0 }, style.shell),
        s.glow(s.panel({ 0.3, level == 5 and 0.9 or 0.12 }, { 0, 0.2, 0.52 }, c.lime)),
    }
    local speaker = {
        s.box({ 0.36, 0.6, 0.36 }, { 1.25, 0, 0.3 }, style.accent),
        f.dial(0.13, { 1.25, 0.3, 0.5 }, c.charcoal, 6),
    }
    return {
        f.desk(level, 3.2, { 0 }),
        s.move({ 0, f.TOP, -1.05 }, {
            f.monitor(level),
            s.move({ 0, 0, 0.75 }, f.keyboard(level)),
            level == 2 and s.move({ 1.15, 0, 0.4 }, f.mug(c.red)),
            level == 3 and s.move({ 1.15, 0, 0.4 }, f.pot_plant(c.coral)),
            level >= 4 and s.detail(s.mirror(speaker)),
        }),
        level >= 2 and s.detail(s.move({ -0.9, 0, -0.7 }, tower)),
        level == 5 and s.glow(s.panel({ 3.2, 0.1 }, { 0, 1.82, 0.02 }, c.screen)),
    }
end

return {
    id = 1002,
    name = "电脑",
    description = "说好了是查资料用的。",
    cost = 80,
    earns = 6,
    seconds = { 8, 6 },
    gives = { mood = 8 },
    footprint = { 3.2, 3.2 },
    points = {
        { act = { 0, 0, 0.8 }, facing = 180, walk = { 0, 2.5 }, action = { "type", "game" } },
    },
    model = model,
}
