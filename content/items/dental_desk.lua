local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local medical = require("lib.medical")
local plumbing = require("lib.plumbing")

local TOOTH = {
    { -0.3, 0 }, { -0.12, 0.05 }, { 0, 0.42 }, { 0.12, 0.05 }, { 0.3, 0 }, { 0.55, 0.75 },
    { 0.5, 1.1 }, { 0.25, 1.2 }, { 0, 1.1 }, { -0.25, 1.2 }, { -0.5, 1.1 }, { -0.55, 0.75 },
}

local function smiling_tooth(color)
    return {
        s.cutout(TOOTH, 0.4, { 0, 0, 0 }, color),
        s.detail({
            s.mirror(s.panel({ 0.09, 0.14 }, { 0.2, 0.8, 0.22 }, c.black)),
            s.cutout({ { -0.14, 0.7 }, { 0, 0.56 }, { 0.14, 0.7 } }, 0, { 0, 0, 0.22 }, c.rose),
        }),
    }
end

local function dentists_chair(level)
    local style = f.style(level)
    return {
        s.box({ 1.2, 0.8, 1.1 }, { 0, 0, 0 }, style.metal, { taper = 0.6 }),
        s.cushion({ 1.5, 0.35, 1.5 }, { 0, 0.75, 0.05 }, style.accent),
        s.box({ 1.4, 1.3, 0.25 }, { 0, 0.95, -0.6 }, style.accent, {
            rotation = { -18, 0, 0 }, taper = { 0.7, 1 },
        }),
        s.detail(s.mirror(s.box({ 0.2, 0.15, 1 }, { 0.82, 1.45, -0.1 }, c.white))),
    }
end

local function lamp(level)
    local metal = f.style(level).metal
    return {
        medical.stand(level, 4.7),
        s.rod(0.08, { 0, 4.7, 0 }, { -0.9, 5.1, -0.5 }, metal),
        s.dome({ 0.55, 0.35, 0.55 }, { -1, 4.75, -0.5 }, f.style(level).shell),
        s.glow(s.cylinder({ 0.3, 0.2 }, { -1, 4.55, -0.5 }, c.lamp, { top = 0.5 })),
    }
end

local function model(level)
    local style = f.style(level)
    local toothbrush = {
        f.mug(c.sky),
        s.rod(0.05, { 0, 0.2, 0 }, { 0.1, 1, 0 }, c.rose),
        s.box({ 0.18, 0.26, 0.1 }, { 0, 0.75, 0 }, c.white),
    }
    local spittoon = {
        s.cylinder({ 0.2, 1.5 }, { 0, 0, 0 }, c.white, { sides = 5 }),
        s.move({ 0, 1.5, 0 }, plumbing.bowl(plumbing.china(level)), 0, 0.7),
    }
    return {
        medical.surgery(level, level >= 2 and dentists_chair(level)),
        s.move({ 1.6, 0, -2.1 }, {
            medical.stand(level, 3.4),
            f.drum(0.95, 0.15, { 0, 4.2, -0.1 }, level == 1 and c.sky or style.accent, 10),
            s.move({ 0, 3.55, 0.15 }, smiling_tooth(level == 5 and c.gold or c.white), 0, 1.1),
        }),
        level >= 3 and s.move({ 1.75, 0, 1.7 }, lamp(level)),
        level >= 4 and s.detail(s.move({ -1.6, 0, 1.6 }, spittoon)),
        s.move({ 0, f.TOP, 0 }, s.detail({
            s.move({ -1.7, 0, -0.4 }, toothbrush),
            s.box({ 1, 0.08, 0.7 }, { -1.3, 0, 0.4 }, c.steel),
            s.row(3, { 0.26, 0, 0 }, s.quad({ 0.07, 0.5 }, { -1.3, 0.1, 0.4 }, c.charcoal)),
        })),
    }
end

return {
    id = 1070,
    name = "牙科",
    description = "张嘴，啊——昨晚又偷吃糖了吧。",
    group = "treatments",
    cost = 200,
    earns = 5,
    seconds = { 3, 1.6 },
    gives = { health = 26 },
    footprint = { 4.4, 5 },
    points = medical.surgery_points(),
    finish = "jade",
    model = model,
}
