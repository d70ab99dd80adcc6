local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function bucket(color)
    return {
        s.lathe({ { 0.42, 0 }, { 0.58, 0.95 }, { 0.48, 0.95 } }, { 0, 0, 0 }, color),
        s.disc(0.5, { 0, 0.88, 0 }, c.water),
    }
end

local function model(level)
    local style = f.style(level)
    local paint = level == 1 and style.frame or style.accent
    local mop = {
        s.rod(0.07, { 0, 0.6, 0 }, { 0.25, 3.4, -0.2 }, c.wood),
        s.cylinder({ 0.36, 0.5 }, { 0, 0.75, 0 }, c.white, { top = 0.1, sides = 6 }),
    }
    local trolley = {
        f.legs(1.3, 1.5, 1.7, style.metal),
        s.box({ 1.35, 0.25, 1.55 }, { 0, 1.6, 0 }, paint),
        s.move({ 0, 1.85, -0.35 }, s.row(level - 1, { 0.32, 0, 0 }, function(index)
            return f.bottle(f.cheerful(index))
        end)),
        level >= 4 and s.box({ 0.9, 1.1, 1.1 }, { 0, 0, 0 }, c.yellow, { taper = 1.1 }),
        level >= 4 and s.move({ 0, 1.85, 0.35 }, f.packets(2, { 0.5, 0.25, 0.5 }, 2)),
        level == 5 and s.move({ 0, 0.6, 0.64 }, f.star(0.35, c.purple)),
    }
    return {
        s.box({ 2.8, 0.2, 1.6 }, { 0, 0.35, 0 }, paint),
        s.detail(s.mirror(f.drum(0.28, 0.16, { 1, 0.28, 0.76 }, c.charcoal, 6), "xz")),
        s.mirror(s.rod(0.07, { -1.3, 0.5, 0.6 }, { -1.45, 2.6, 0.6 }, style.metal), "z"),
        s.rod(0.1, { -1.45, 2.6, -0.7 }, { -1.45, 2.6, 0.7 }, paint),
        s.move({ 0.7, 0.55, 0 },
            { bucket(level == 1 and c.grey or level == 5 and c.gold or c.yellow), mop }),
        level == 2 and s.move({ -0.6, 0.55, 0 }, bucket(c.red)),
        level >= 3 and s.move({ -0.6, 0.55, 0 }, trolley),
    }
end

return {
    id = 1067,
    name = "拖把车",
    description = "车轮一响，垃圾发慌。能缩短打扫时间。",
    cost = 45,
    earns = 3,
    seconds = { -1, -5 },
    speeds_sweeping = true,
    footprint = { 3, 2 },
    model = model,
}
