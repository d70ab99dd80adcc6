local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local medical = require("lib.medical")

local MATTRESS = 1.5

local function drip(level)
    return s.detail({
        medical.stand(level, 4.6),
        s.rod(0.05, { 0, 4.55, 0 }, { 0, 4.55, 0.7 }, f.style(level).metal),
        s.box({ 0.45, 0.7, 0.3 }, { 0, 3.8, 0.6 }, c.water),
        s.rod(0.03, { 0, 3.8, 0.6 }, { 0, 1.6, 1.4 }, c.white),
    })
end

local function model(level)
    local style = f.style(level)
    local frame = level <= 2 and style.frame or c.white
    local rail = s.box({ 0.1, 0.4, 2 }, { 1.42, MATTRESS, 0.2 }, style.metal)
    return {
        f.legs(2.8, 5.5, 1, level <= 2 and frame or style.metal),
        s.box({ 2.8, 0.25, 5.5 }, { 0, 0.95, 0 }, frame),
        s.box({ 2.6, 0.3, 5.3 }, { 0, MATTRESS - 0.3, 0 }, c.white),
        s.box({ 2.72, 0.34, 3.1 }, { 0, MATTRESS - 0.26, 1.05 },
            level == 1 and c.sky or style.accent),
        s.box({ 2.8, 1.9, 0.18 }, { 0, 0.95, -2.78 }, level <= 2 and frame or style.frame),
        s.box({ 2.8, 1.2, 0.18 }, { 0, 0.95, 2.78 }, level <= 2 and frame or style.frame),
        s.move({ 0, 1.55, 2.89 }, medical.cross(0.46)),
        s.detail({
            s.box({ 1.8, 0.26, 1.1 }, { 0, MATTRESS, -1.9 }, style.soft, { bevel = 0.12 }),
            s.box({ 2.76, 0.38, 0.5 }, { 0, MATTRESS - 0.26, -0.4 }, style.soft),
            level >= 3 and s.mirror(rail),
            level == 5 and s.move({ 0, MATTRESS + 0.1, 1.3 }, f.star(0.8), { -90, 0, 0 }),
        }),
        level >= 2 and s.move({ -1.55, 0, -2.3 }, drip(level)),
        level >= 4 and {
            s.box({ 1.7, 1.3, 0.25 }, { 0.3, 3.3, -2.78 }, style.shell),
            s.rod(0.1, { 0.3, 2.8, -2.8 }, { 0.3, 3.3, -2.8 }, style.metal),
            s.move({ 0.3, 3.45, -2.63 }, medical.pulse(1.4, 1)),
        },
    }
end

return {
    id = 1046,
    name = "病床",
    description = "一听说要考试，床位就紧张。",
    cost = 110,
    earns = 3,
    seconds = { 8, 6 },
    gives = { health = 6 },
    footprint = { 3, 5.8 },
    points = {
        { act = { 0, 1.5, 0 }, facing = 0, walk = { 0, 3.8 }, action = "lie" },
    },
    finish = "blossom",
    model = model,
}
