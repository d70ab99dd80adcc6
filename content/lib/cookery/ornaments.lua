-- The ornaments of the cooking school's rooms; lib/ornaments.lua offers them with its own.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local bar = require("lib.cookery.bar")
local barbecue = require("lib.cookery.barbecue")
local carving = require("lib.cookery.carving")
local emblems = require("lib.cookery.emblems")
local food = require("lib.food")
local produce = require("lib.cookery.produce")

local ORIGIN = { 0, 0, 0 }

local function on_wall(width, model)
    return { footprint = { width, 0.5 }, hung = { 3, 6.4 }, model = model }
end

local function rail(width)
    return s.box({ width, 0.2, 0.2 }, { 0, 6, -0.1 }, c.dark_wood)
end

-- A round sign with the emblem of `craft`.
local function craft_sign(placed)
    return s.group({ glow = placed.lit }, {
        f.drum(1.6, 0.15, { 0, 4.7, -0.25 }, placed.lit and bar.NEON or c.dark_wood, 12),
        f.dial(1.42, { 0, 4.7, -0.08 }, c[placed.color], 12),
        s.move({ 0, 3.75, -0.06 }, emblems[placed.craft], 0, 1.9),
    })
end

local function harvest_strings()
    return { rail(4.4), s.row(4, { 1.05, 0, 0 }, function(index)
        local color = ({ c.red, c.yellow, c.red, c.white })[index]
        return s.move({ 0, 6, 0.1 }, produce.string(4 + index % 2 * 2, color), 0, 1.2)
    end) }
end

local function pan_rack()
    return { rail(4.6), s.row(3, { 1.5, 0, 0 }, function(index)
        local radius, color = 0.42 + index * 0.11, index == 2 and c.charcoal or c.copper
        return {
            s.panel({ 0.18, 1.1 }, { 0, 5, 0.02 }, c.walnut),
            f.drum(radius, 0.25, { 0, 5.1 - radius, -0.2 }, color),
            f.dial(radius * 0.78, { 0, 5.1 - radius, 0.07 }, c.shade(color)),
        }
    end) }
end

local function lanterns()
    return { rail(5), s.row(4, { 1.25, 0, 0 }, function(index)
        return s.move({ 0, 6.05 - index % 2 * 0.35, 0.35 }, barbecue.lantern(), 0, 1.3)
    end) }
end

local function flour_sacks()
    return s.row(3, { 1.35, 0, 0 }, function(index)
        return s.move(ORIGIN, produce.sack(index == 2 and c.butter or c.white), 0,
            1.1 + index % 2 * 0.15)
    end)
end

local function bread_oven()
    return {
        s.box({ 3.8, 1.6, 2.2 }, ORIGIN, c.brick),
        s.dome({ 1.8, 2, 1.05 }, { 0, 1.6, 0 }, c.cream, { rings = 3 }),
        s.box({ 0.7, 2.4, 0.7 }, { 0, 3.2, -0.4 }, c.brick),
        f.drum(0.9, 0.6, { 0, 1.85, 0.48 }, c.brick),
        s.glow(f.dial(0.65, { 0, 1.9, 1.12 }, c.flame)),
        s.box({ 3.9, 0.2, 2.5 }, { 0, 1.45, 0.1 }, c.stone),
        s.mirror(s.move({ 1.3, 1.65, 1 }, food.loaf())),
    }
end

local function vegetable_stand()
    local colors = { c.red, c.lime, c.purple, c.orange }
    return {
        s.box({ 4.4, 1.3, 1 }, { 0, 0, -0.55 }, c.dark_wood),
        s.row(2, { 2.2, 0, 0 }, function(index)
            return {
                s.move({ 0, 1.3, -0.5 }, produce.crate(2, 3, colors[index])),
                s.move({ 0, 0.1, 0.55 }, produce.crate(2, 3, colors[index + 2])),
            }
        end),
    }
end

local function gourds()
    return {
        s.move({ -1.1, 0, 0 }, produce.pumpkin(), 0, 1.6),
        s.move({ 1.3, 0, 0.1 }, carving.lantern(), 0, 1.25),
        produce.ball({ 0.7, 0.5, 0.5 }, { 0.15, 0.45, 0.5 }, c.dark_green),
    }
end

local function ice_swan()
    return {
        s.cylinder({ 1.2, 1.5 }, ORIGIN, c.white, { top = 1 }),
        s.disc(1.25, { 0, 1.52, 0 }, c.water),
        s.move({ 0, 1.52, 0 }, carving.swan(c.window), 0, 2),
    }
end

local function firewood()
    local function logs(count, y)
        return s.row(count, { 0.8, 0, 0 }, {
            f.drum(0.42, 1.4, { 0, y, -0.7 }, c.trunk, 6), f.dial(0.32, { 0, y, 0.72 }, c.sand, 6),
        })
    end
    return { logs(4, 0.4), logs(3, 1.08), logs(2, 1.76) }
end

local function barrels()
    return s.row(2, { 1.9, 0, 0 }, function(index)
        return bar.barrel(0.9, 1.5 + index * 0.4)
    end)
end

local function cocktail_table(_, variety)
    local function pedestal(radius, height, color)
        return {
            s.cone({ radius * 0.7, height }, ORIGIN, c.gold, { sides = 5 }),
            s.cylinder({ radius, 0.25 }, { 0, height - 0.25, 0 }, color),
        }
    end
    return {
        pedestal(1, f.TOP, c.white),
        s.mirror(s.move({ 1.6, 0, 0 }, pedestal(0.55, 1.3, c.rose))),
        s.move({ -0.4, f.TOP, 0 }, bar.cocktail(variety)),
        s.move({ 0.4, f.TOP, 0 }, bar.long_drink(variety + 1)),
    }
end

local function ball_rack()
    return {
        s.mirror(s.box({ 0.16, 2.2, 1.1 }, { 2, 0, 0 }, c.blue)),
        s.row(2, { 0, 1.2, 0 }, function(shelf)
            return {
                s.box({ 4, 0.12, 1 }, { 0, 0.9, 0 }, c.white),
                s.row(2 + shelf, { 0.95, 0, 0 }, produce.ball(0.5, { 0, 1.45, 0 }, c.orange)),
            }
        end),
    }
end

local function wall_bars()
    return {
        s.row(3, { 2.4, 0, 0 }, s.box({ 0.2, 6.2, 0.45 }, ORIGIN, c.wood)),
        s.row(8, { 0, 0.72, 0 }, s.rod(0.08, { -2.4, 3.3, 0.1 }, { 2.4, 3.3, 0.1 }, c.dark_wood)),
    }
end

return {
    craft_sign = on_wall(3.2, craft_sign),
    harvest_strings = on_wall(4.4, harvest_strings),
    pan_rack = on_wall(4.6, pan_rack),
    lanterns = on_wall(5, lanterns),
    flour_sacks = { footprint = { 4.2, 1.5 }, model = flour_sacks },
    bread_oven = { footprint = { 3.9, 2.5 }, model = bread_oven },
    vegetable_stand = { footprint = { 4.4, 2.2 }, model = vegetable_stand },
    gourds = { footprint = { 4.2, 2 }, model = gourds },
    ice_swan = { footprint = { 2.5, 2.5 }, model = ice_swan },
    firewood = { footprint = { 3.3, 1.5 }, model = firewood },
    barrels = { footprint = { 3.7, 1.8 }, model = barrels },
    cocktail_table = { footprint = { 4.3, 2 }, model = cocktail_table },
    ball_rack = { footprint = { 4.2, 1.1 }, model = ball_rack },
    wall_bars = { footprint = { 5, 0.5 }, hung = { 0, 6.2 }, model = wall_bars },
}
