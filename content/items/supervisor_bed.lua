local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function model(level)
    local style = f.style(level)
    local rise = 1.9 + level * 0.25
    local headboard = level <= 2 and { { -2.2, 0 }, { 2.2, 0 }, { 2.2, rise }, { -2.2, rise } } or {
        { -2.2, 0 }, { 2.2, 0 }, { 2.2, rise - 0.6 }, { 1.2, rise }, { 0, rise + 0.2 },
        { -1.2, rise }, { -2.2, rise - 0.6 },
    }
    local flower = {
        s.disc(0.36, { 0, 1.42, 0 }, c.white, { sides = 5 }),
        s.disc(0.14, { 0, 1.44, 0 }, c.yellow, { sides = 5 }),
    }
    local cat = {
        s.dome({ 0.5, 0.5, 0.38 }, { 0, 0, 0 }, c.orange, { sides = 6 }),
        s.dome({ 0.3, 0.42, 0.3 }, { -0.4, 0, 0.25 }, c.orange, { sides = 6 }),
        s.row(2, { 0.3, 0, 0 }, s.cone({ 0.12, 0.28 }, { -0.4, 0.3, 0.25 }, c.brown, {
            sides = 3,
        })),
    }
    return {
        f.legs(4.3, 5.9, 0.5, style.frame),
        s.box({ 4.3, 0.45, 5.8 }, { 0, 0.45, 0 }, style.frame),
        s.cutout(headboard, 0.25, { 0, 0, -2.85 }, style.frame),
        level >= 3 and s.cutout(headboard, 0, { 0, 0.3, -2.7 }, style.soft, { scale = 0.82 }),
        level >= 2 and s.box({ 4.4, 1.6, 0.2 }, { 0, 0, 2.88 }, style.frame, { bevel = 0.08 }),
        s.box({ 4, 0.4, 5.4 }, { 0, 0.9, 0 }, c.white),
        s.box({ 4.2, 0.55, 3.4 }, { 0, 0.85, 1.05 }, level == 1 and c.rose or style.accent, {
            bevel = 0.12,
        }),
        s.detail({
            s.box({ 4.24, 0.56, 0.55 }, { 0, 0.88, -0.6 }, style.soft),
            s.row(level >= 3 and 2 or 1, { 1.9, 0, 0 },
                s.box({ 1.7, 0.3, 1 }, { 0, 1.3, -2 }, style.soft, { bevel = 0.12 })),
            s.move({ 0, 0, 1.2 }, s.row(math.min(level, 3), { 1.3, 0, 0.5 }, flower)),
            level >= 4 and s.move({ 1.5, 1.4, 2.1 }, cat),
            level == 5 and s.move({ 0, 2.55, -2.66 }, f.star(0.45)),
            level == 5 and s.mirror(s.cone({ 0.25, 0.6 }, { 2, 1.6, 2.85 }, c.gold, { sides = 4 })),
        }),
    }
end

return {
    id = 1066,
    name = "宿管大床",
    description = "阿姨睡得香，查寝不发火。",
    cost = 70,
    earns = 6,
    footprint = { 4.4, 6 },
    model = model,
}
