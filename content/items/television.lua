local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function tube_set(level)
    local style = f.style(level)
    local width = 1.5 + level * 0.4
    return {
        s.box({ width + 0.3, 0.14, 0.6 }, { 0, 3.7, 0 }, style.frame),
        s.box({ width, 1.5, 0.55 }, { 0, 3.84, 0 }, level == 1 and c.brown or c.dark_grey),
        s.move({ 0.2, 4.02, 0.3 }, f.picture(width - 0.7, 1.14)),
        s.detail({
            s.row(2, { 0, 0.45, 0 }, f.dial(0.13, { 0.25 - width / 2, 4.6, 0.3 }, c.cream, 6)),
            s.mirror(s.rod(0.04, { 0, 5.3, 0 }, { 0.6, 6.2, 0 }, c.charcoal)),
        }),
    }
end

local function model(level)
    if level <= 2 then
        return tube_set(level)
    end
    local style = f.style(level)
    local width, height = 2.1 + level * 0.3, 1.2 + level * 0.2
    local rim = ({ [3] = c.charcoal, [4] = style.accent, [5] = style.metal })[level]
    return {
        s.box({ width, height, 0.25 }, { 0, 4, -0.15 }, rim),
        s.move({ 0, 4.12, 0 }, f.picture(width - 0.24, height - 0.24)),
        level >= 4 and s.box({ width - 0.8, 0.28, 0.45 }, { 0, 3.6, -0.05 }, c.charcoal),
        level == 5 and s.glow(s.panel({ width - 1, 0.08 }, { 0, 3.7, 0.2 }, c.lilac)),
    }
end

return {
    id = 1019,
    name = "电视",
    description = "遥控器在谁手里，谁就是老大。",
    cost = 70,
    earns = 3,
    gives = { mood = 1 },
    improves = { "dining_table", "stool", "bench" },
    footprint = { 3.6, 0.6 },
    hung = { 3.6, 6.2 },
    model = model,
}
