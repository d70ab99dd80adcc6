local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function model(level)
    local style = f.style(level)
    local function seats(part)
        return s.row(3, { 1.85, 0, 0 }, part)
    end
    if level <= 2 then
        local color = level == 1 and style.top or style.accent
        return {
            f.legs(5.4, 1.3, 0.92, style.frame),
            s.row(3, { 0, 0, 0.48 }, s.box({ 5.9, 0.18, 0.4 }, { 0, 0.92, 0.05 }, color)),
            level == 2 and {
                s.mirror(s.box({ 0.25, 1.6, 0.14 }, { 2.5, 0.8, -0.72 }, style.frame)),
                s.row(2, { 0, 0.55, 0 }, s.box({ 5.9, 0.4, 0.14 }, { 0, 1.75, -0.6 }, color)),
            },
        }
    end
    local is_sofa = level >= 4
    local soft = { bevel = 0.12 }
    local arm = s.box({ 0.36, 1.5, 1.55 }, { 2.82, 0.2, 0 }, style.accent, soft)
    local pillow = s.box({ 0.8, 0.8, 0.25 }, { 1, 1.15, -0.35 }, c.gold, {
        rotation = { -15, 0, 20 },
    })
    return {
        f.legs(5.6, 1.3, 0.7, style.metal),
        is_sofa and s.box({ 5.7, 0.55, 1.5 }, { 0, 0.25, 0 }, style.accent)
            or s.box({ 5.7, 0.15, 1.1 }, { 0, 0.68, 0 }, style.metal),
        seats(s.box({ 1.72, 0.3, 1.35 }, { 0, 0.8, 0.1 }, is_sofa and style.soft or style.accent,
            soft)),
        seats(s.box({ 1.72, 1.1 + level * 0.12, 0.28 }, { 0, 0.85, -0.66 }, style.accent, soft)),
        is_sofa and s.mirror(arm),
        level == 5 and s.detail({
            s.mirror(pillow),
            s.mirror(s.box({ 0.3, 0.08, 1.4 }, { 2.82, 1.7, 0 }, style.metal)),
            seats(s.move({ 0, 2.05, -0.5 }, f.star(0.25))),
        }),
    }
end

return {
    id = 1035,
    name = "长椅",
    description = "坐着等，就不算排队。",
    cost = 30,
    earns = 0.6,
    footprint = { 6, 1.6 },
    points = {
        { act = { -2, 0, 0 }, facing = 0, walk = { -2, 1.7 }, action = { "sit", "sit_restless" } },
        { act = { 0, 0, 0 }, facing = 0, walk = { 0, 1.7 }, action = "phone" },
        { act = { 2, 0, 0 }, facing = 0, walk = { 2, 1.7 }, action = { "sit", "sit_restless" } },
    },
    model = model,
}
