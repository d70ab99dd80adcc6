local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")
local goods = require("lib.goods")

local FRUIT = { c.red, c.orange, c.lime, c.purple, c.yellow, c.pink }

local function crate(number, color)
    return {
        s.box({ 1.45, 0.35, 1 }, { 0, 0, 0 }, color),
        s.quad({ 1.25, 0.8 }, { 0, 0.37, 0 }, c.shade(FRUIT[number], 0.25)),
        s.detail(s.row(3, { 0.42, 0, 0 }, function(index)
            return food.lump(0.28, { 0, 0.37, index % 2 * 0.3 - 0.15 }, FRUIT[number])
        end)),
    }
end

local function melon_slice()
    local half = { { -0.5, 0.5 }, { -0.35, 0.15 }, { 0, 0 }, { 0.35, 0.15 }, { 0.5, 0.5 } }
    return s.detail({
        s.cutout(half, 0, { 0, 0, 0 }, c.dark_green),
        s.cutout(half, 0, { 0, 0.1, 0.02 }, c.red, { scale = 0.8 }),
        s.row(3, { 0.2, 0, 0 }, s.panel({ 0.05, 0.08 }, { 0, 0.32, 0.04 }, c.black)),
    })
end

local function model(level)
    local style = f.style(level)
    local function tier(first, y, z)
        return {
            s.box({ 4.8, y, 1.1 }, { 0, 0, z }, style.frame),
            s.move({ 0, y + 0.1, z }, s.row(3, { 1.55, 0, 0 }, function(index)
                return crate(first + index, c.pale_wood)
            end), { 12, 0, 0 }),
        }
    end
    return {
        tier(0, 1.2, 0.55),
        level >= 2 and tier(3, 1.95, -0.55) or {
            s.box({ 4.8, 1.7, 1.1 }, { 0, 0, -0.55 }, style.frame),
            s.row(3, { 1.4, 0, 0 }, s.dome({ 0.62, 0.75, 0.5 }, { 0, 1.7, -0.55 }, c.dark_leaf)),
        },
        s.move({ 0, 0.25, 1.12 }, s.row(level == 5 and 3 or 1, { 1.5, 0, 0 }, melon_slice()), 0,
            1.1),
        level >= 3 and {
            s.mirror(s.rod(0.09, { 2.35, 0, -1.1 }, { 2.35, 5.2, -1.1 }, style.metal)),
            s.move({ 0, 5.2, -1.15 }, goods.awning(5, 0.4 + level * 0.2, style.accent)),
        },
    }
end

return {
    id = 1038,
    name = "水果摊",
    description = "保熟，不甜不要钱。",
    group = "goods",
    cost = 80,
    earns = 1.6,
    seconds = { 3, 2 },
    gives = { mood = 4, health = 5 },
    footprint = { 5, 2.4 },
    points = {
        { act = { -1.2, 0, 2 }, facing = 180, action = "browse" },
        { act = { 1.2, 0, 2 }, facing = 180, action = "browse" },
    },
    finish = "jade",
    model = model,
}
