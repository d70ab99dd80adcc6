local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local medical = require("lib.medical")

local function folding_screen(level)
    local style = f.style(level)
    return {
        s.mirror(s.rod(0.07, { 0.75, 0, 0 }, { 0.75, 4.7, 0 }, style.metal)),
        s.box({ 1.45, 3.6, 0.08 }, { 0, 1, 0 }, level == 1 and c.white or style.accent),
        s.move({ 0, 3.8, 0.06 }, medical.cross(0.6)),
    }
end

local function model(level)
    local gauge = {
        s.box({ 0.7, 0.15, 0.5 }, { 0, 0, 0 }, c.charcoal),
        f.drum(0.3, 0.14, { 0, 0.42, -0.1 }, c.steel),
        f.dial(0.23, { 0, 0.42, 0.06 }, c.white),
        s.panel({ 0.05, 0.2 }, { 0, 0.42, 0.08 }, c.red, { rotation = { 0, 0, 40 } }),
    }
    return {
        medical.surgery(level),
        s.move({ 1.6, 0, -2.1 }, folding_screen(level)),
        s.move({ 0, f.TOP, 0 }, {
            s.move({ -1.5, 0, 0.35 }, medical.first_aid_box()),
            level >= 2 and s.move({ -1.6, 0, -0.5 }, f.bottle(c.red), 0, 1.4),
            level >= 3 and s.move({ 1.45, 0, 0 }, level == 3 and s.detail(gauge) or {
                s.box({ 1.3, 1.1, 0.3 }, { 0, 0, 0 }, f.style(level).shell),
                s.move({ 0, 0.2, 0.17 }, medical.pulse(1.1, 0.78)),
            }, -20),
            level == 5 and s.move({ -0.7, 0, 0.5 }, f.mug(c.gold)),
        }),
    }
end

return {
    id = 1048,
    name = "问诊台",
    description = "不管哪里不舒服，先多喝热水。",
    group = "treatments",
    cost = 130,
    earns = 3.5,
    seconds = { 3, 1.6 },
    gives = { health = 22 },
    footprint = { 4.4, 5 },
    points = medical.surgery_points(),
    finish = "jade",
    model = model,
}
