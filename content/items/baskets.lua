local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")
local goods = require("lib.goods")

local function basket(color)
    return {
        s.box({ 1.4, 0.7, 1 }, { 0, 0, 0 }, color, { taper = 1.25 }),
        s.quad({ 1.55, 1.05 }, { 0, 0.72, 0 }, c.shade(color, 0.4)),
        s.detail(s.row(5, { 0.27, 0, 0 }, s.panel({ 0.12, 0.36 }, { 0, 0.18, 0.56 },
            c.shade(color, 0.4), { rotation = { 10, 0, 0 } }))),
    }
end

local function handle(height, color)
    return {
        s.mirror(s.rod(0.06, { 0.82, 0, 0 }, { 0.55, height, 0 }, color)),
        s.rod(0.08, { -0.6, height, 0 }, { 0.6, height, 0 }, color),
    }
end

local function trolley(level)
    local style = f.style(level)
    local wheel = f.drum(0.2, 0.14, { 0.7, 0.2, 0.42 }, c.charcoal, 6)
    return {
        s.mirror(wheel, "xz"),
        s.box({ 1.7, 0.1, 0.9 }, { 0, 0.35, 0 }, style.metal),
        s.mirror(s.rod(0.07, { 0.7, 0.4, 0.45 }, { 1.1, 2.5, 0.45 }, style.metal), "z"),
        s.rod(0.1, { 1.1, 2.5, -0.55 }, { 1.1, 2.5, 0.55 }, c.red),
        s.move({ -0.05, 1.1, 0 }, basket(style.accent), 0, { 1.1, 1.3, 1.1 }),
        s.move({ -0.1, 2, 0.2 }, goods.row("carton", 2, 1.3, 2)),
        level == 5 and s.move({ -0.2, 2.3, -0.3 }, food.loaf(), { 0, 0, 60 }, 1.5),
        level == 5 and s.move({ 0, 0.45, 0 }, goods.parcel({ 1, 0.5, 0.7 }, c.rose, c.gold)),
    }
end

local function model(level)
    if level >= 4 then
        return trolley(level)
    end
    local colors, count = { c.wood, c.green, c.red }, level + 1
    return {
        s.row(count, { 0, 0.32, 0 }, s.move({ 0, (count - 1) * 0.16, 0 }, basket(colors[level]))),
        s.move({ 0, count * 0.32 + 0.35, 0 }, handle(0.7, level == 1 and c.brown or c.charcoal)),
    }
end

return {
    id = 1063,
    name = "购物篮",
    description = "本来只想买瓶水的。",
    cost = 40,
    earns = 0.8,
    gives = { mood = 1 },
    improves = { "goods" },
    footprint = { 2.2, 1.8 },
    finish = "jade",
    model = model,
}
