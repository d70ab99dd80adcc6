-- What the shop, the parcel room and the dispensary keep on their shelves. Each faces +z, like the
-- things of furniture.lua. The numbers in brackets are triangles.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local goods = {}

local ORIGIN = { 0, 0, 0 }
local BOTTLE = {
    { -0.17, 0 }, { 0.17, 0 }, { 0.17, 0.45 }, { 0.06, 0.72 }, { -0.06, 0.72 }, { -0.17, 0.45 },
}

-- A shelf holds dozens of things, so these are flat: only their fronts are ever seen.
local FRONTS = {
    bag = function(color)
        return {
            s.panel({ 0.56, 0.72 }, ORIGIN, color, { rotation = { -12, 0, 0 } }),
            f.dial(0.19, { 0, 0.36, 0 }, c.butter, 5),
        }
    end,
    bottle = function(color)
        return {
            s.cutout(BOTTLE, 0, ORIGIN, color),
            s.panel({ 0.34, 0.16 }, { 0, 0.18, 0.02 }, c.white),
        }
    end,
    carton = function(color)
        return {
            s.box({ 0.5, 0.58, 0.5 }, { 0, 0, -0.25 }, color),
            s.panel({ 0.34, 0.22 }, { 0, 0.2, 0.02 }, c.white),
        }
    end,
    rice_ball = function()
        return {
            s.cutout({ { -0.32, 0 }, { 0.32, 0 }, { 0, 0.58 } }, 0.25, { 0, 0, -0.13 }, c.white),
            s.panel({ 0.22, 0.26 }, { 0, 0, 0.02 }, c.dark_green),
        }
    end,
}

-- `count` of a "bag" (5), "bottle" (6), "carton" (12) or "rice_ball" (10) across a width, in pairs.
function goods.row(kind, count, width, variety)
    return s.detail(s.row(count, { width / count, 0, 0 }, function(index)
        return FRONTS[kind](f.cheerful((index - 1) // 2 + variety))
    end))
end

-- A taped box with an address label (16).
function goods.parcel(size, color, tape)
    local width, height, depth = size[1], size[2], size[3]
    tape = tape or c.cream
    return {
        s.box(size, ORIGIN, color or c.cardboard),
        s.detail({
            s.quad({ 0.2, depth }, { 0, height + 0.02, 0 }, tape),
            s.panel({ 0.2, height * 0.45 }, { 0, height * 0.55, depth / 2 + 0.02 }, tape),
            s.panel({ width * 0.3, height * 0.25 },
                { width * 0.26, height * 0.15, depth / 2 + 0.02 }, c.white),
        }),
    }
end

-- Plain cardboard at level 1; the higher the level, the more parcels come in colours.
function goods.wrapping(level, number)
    if number * 3 % 7 < level - 1 then
        return f.cheerful(number), level == 5 and c.gold or c.white
    end
    return number % 2 == 0 and c.cardboard or c.shade(c.cardboard, 0.12), c.cream
end

-- A striped awning that slopes forwards from the origin, with a scalloped edge (5 a stripe).
function goods.awning(width, reach, color)
    local count = math.floor(width / 1.4) * 2 + 1
    local pitch, drop = width / count, reach * 0.45
    local flap = { { -0.5, 0 }, { -0.5, -0.2 }, { 0, -0.42 }, { 0.5, -0.2 }, { 0.5, 0 } }
    return s.row(count, { pitch, 0, 0 }, function(index)
        local stripe = index % 2 == 1 and color or c.white
        return {
            s.quad({ pitch, math.sqrt(reach ^ 2 + drop ^ 2) }, { 0, -drop / 2, reach / 2 }, stripe,
                { rotation = { math.deg(math.atan(drop, reach)), 0, 0 } }),
            s.cutout(flap, 0, { 0, -drop, reach }, stripe, { scale = { pitch, 1, 1 } }),
        }
    end)
end

-- An upright snowflake, centred on the origin (6).
function goods.snowflake(radius, color)
    local arms = {}
    for index = 1, 3 do
        local arm = s.panel({ radius * 0.3, radius * 2 }, { 0, -radius, 0 }, color)
        arms[index] = s.move(ORIGIN, arm, { 0, 0, index * 60 })
    end
    return s.detail(arms)
end

-- A cold cabinet 1.7 deep with a lit inside. `stock(index)` fills each shelf, from the bottom.
function goods.cold_cabinet(level, width, shelves, stock)
    local style, top = f.style(level), 0.9 + shelves * 0.95
    local band = level == 4 and style.frame or style.accent
    local parts = {
        s.box({ width, 0.9, 1.7 }, ORIGIN, style.shell),
        s.mirror(s.box({ 0.16, top - 0.9, 1.2 }, { width / 2 - 0.08, 0.9, -0.25 }, style.shell)),
        s.box({ width - 0.32, top - 0.9, 0.6 }, { 0, 0.9, -0.55 }, c.sky, { glow = true }),
        s.box({ width, 0.55, 1.2 }, { 0, top, -0.25 }, band),
        s.move({ 0, top + 0.28, 0.37 }, s.row(level, { 0.6, 0, 0 },
            goods.snowflake(0.21, level == 5 and c.gold or c.white))),
        s.detail(s.row(2, { 0, 0.22, 0 }, s.panel({ width - 0.8, 0.09 }, { 0, 0.35, 0.87 },
            level == 5 and style.metal or c.dark_grey))),
    }
    for index = 1, shelves do
        local y = 0.9 + (index - 1) * 0.95
        table.insert(parts, s.detail(s.box({ width - 0.32, 0.08, 0.6 }, { 0, y, 0.05 }, c.steel)))
        table.insert(parts, s.move({ 0, y + 0.08, 0.25 }, stock(index)))
    end
    return parts, top
end

return goods
