local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local schoolroom = require("lib.schoolroom")

local function still(level)
    local metal = f.style(level).metal
    return {
        s.around(3, s.rod(0.05, { 0.42, 0, 0 }, { 0.28, 0.7, 0 }, metal)),
        s.cone({ 0.18, 0.5 }, { 0, 0, 0 }, c.flame, { sides = 5, glow = true }),
        s.sphere(0.52, { 0, 1.1, 0 }, c.purple),
        s.cylinder({ 0.15, 0.55 }, { 0, 1.55, 0 }, c.window, { sides = 5 }),
        level >= 3 and s.rod(0.07, { 0, 2, 0 }, { -1, 0.85, 0.2 }, c.window),
    }
end

local function molecule()
    local coarse = { sides = 6, rings = 3 }
    return s.detail({
        s.rod(0.05, { 0, 0, 0 }, { 0, 1, 0 }, c.iron),
        s.sphere(0.32, { 0, 1.1, 0 }, c.red, coarse),
        s.mirror({
            s.rod(0.05, { 0, 1.1, 0 }, { 0.5, 1.55, 0 }, c.iron),
            s.sphere(0.2, { 0.5, 1.55, 0 }, c.sky, coarse),
        }),
    })
end

local function model(level)
    local style = f.style(level)
    local warning = {
        s.cutout({ { -0.5, 0 }, { 0.5, 0 }, { 0, 0.85 } }, 0, { 0, 0, 0 }, c.yellow),
        s.panel({ 0.1, 0.3 }, { 0, 0.27, 0.02 }, c.black),
        s.panel({ 0.1, 0.1 }, { 0, 0.1, 0.02 }, c.black),
    }
    return {
        f.counter(level, 4.6, 1.6, 3),
        s.detail(s.move({ 0, 0.42, 0.76 }, warning)),
        s.move({ 0, f.TOP, 0.1 }, {
            s.move({ 1.65, 0, 0 }, level == 1 and schoolroom.flask(c.purple) or still(level), 0,
                level == 5 and 1.25 or 1),
            s.move({ 0.6, 0, 0.2 }, schoolroom.flask(c.lime)),
            s.move({ -0.55, 0, 0.3 }, schoolroom.test_tubes(math.min(level + 1, 4), style.frame)),
            level >= 3 and s.move({ -1.75, 0, 0 },
                level == 3 and schoolroom.microscope(c.white) or molecule()),
        }),
    }, { particles = { { template = "Prefabs/FX/Bubbles", position = { 1.65, 4, 0.1 } } } }
end

return {
    id = 1011,
    name = "演示台",
    description = "老师说“别怕”的时候，记得往后坐。",
    cost = 90,
    gives = { study = { 5, 8 } },
    footprint = { 4.6, 1.6 },
    points = {
        { role = "teacher", act = { 0, 0, -1.6 }, facing = 0, action = "experiment" },
    },
    finish = "amber",
    model = model,
}
