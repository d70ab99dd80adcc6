-- Food and the pots it comes in, for the canteen and the shop. Each stands on the origin, like the
-- things of furniture.lua. The numbers in brackets are triangles.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local food = { CRUST = "#DE9A48" }

local ORIGIN = { 0, 0, 0 }

-- A dish is a colour with bits of another: tomato and egg, greens, pork, rice and pumpkin.
local MENU = {
    { c.yellow, c.red }, { c.leaf, c.lime }, { "#B5552F", c.peach }, { c.white, c.green },
    { c.orange, c.butter },
}

local function recipe(number)
    return table.unpack(MENU[(number - 1) % #MENU + 1])
end

-- A bun, an apple, a scoop of something (15).
function food.lump(radius, at, color)
    return s.dome({ radius, radius * 1.15, radius }, at, color, { sides = 5 })
end

-- A whole round fruit (36).
function food.fruit(radius, color)
    return {
        s.sphere(radius, { 0, radius * 0.9, 0 }, color, { sides = 6, rings = 3 }),
        s.box({ radius * 0.7, 0.06, radius * 0.35 }, { radius * 0.3, radius * 1.85, 0 }, c.leaf, {
            rotation = { 0, 30, 25 },
        }),
    }
end

-- A helping on a plate (23).
function food.dish(number)
    local color, bits = recipe(number)
    return s.detail({
        s.disc(0.52, { 0, 0.03, 0 }, number % 5 == 4 and c.blue or c.sky),
        s.dome({ 0.38, 0.26, 0.38 }, { 0, 0.03, 0 }, color, { sides = 5 }),
        s.quad({ 0.2, 0.2 }, { 0, 0.3, 0 }, bits, { rotation = 30 }),
    })
end

-- A serving pan heaped with one dish (30).
function food.pan(width, depth, number, metal)
    local color, bits = recipe(number)
    return {
        s.detail(s.box({ width, 0.14, depth }, ORIGIN, metal)),
        s.box({ width - 0.16, 0.2, depth - 0.16 }, { 0, 0.12, 0 }, color, { taper = 0.75 }),
        s.detail(s.around(5, function(index)
            local reach = math.min(width, depth) * (0.12 + index % 2 * 0.1)
            return s.quad({ 0.2, 0.13 }, { reach, 0.34, 0 }, bits, { rotation = index * 50 })
        end)),
    }
end

-- An open pot of soup, with handles (38).
function food.pot(radius, color, soup)
    local height = radius * 1.3
    return {
        s.cylinder({ radius, height }, ORIGIN, color),
        s.disc(radius * 0.84, { 0, height + 0.02, 0 }, soup),
        s.detail(s.box({ radius * 2.6, 0.08, 0.26 }, { 0, height * 0.7, 0 }, c.charcoal)),
    }
end

-- Bamboo baskets with buns in the top one (65, and 12 a tier).
function food.steamer(tiers)
    local height = tiers * 0.32
    return {
        s.cylinder({ 0.58, height }, ORIGIN, c.pale_wood, { sides = 6 }),
        s.detail({
            s.row(tiers, { 0, 0.32, 0 }, s.lathe({ { 0.6, 0 }, { 0.6, 0.08 } },
                { 0, height / 2 + 0.06, 0 }, c.brown, { sides = 6 })),
            s.around(3, food.lump(0.22, { 0.26, height, 0 }, c.white)),
        }),
    }
end

-- A pile of clean plates (16 each).
function food.plates(count, color)
    return s.detail(s.row(count, { 0, 0.14, 0 }, function(index)
        return s.cylinder({ 0.3, 0.13 }, { 0, (count - 1) * 0.07, 0 },
            index % 2 == count % 2 and c.white or color, { top = 0.48, sides = 6 })
    end))
end

-- (24)
function food.loaf()
    return s.detail({
        s.dome({ 0.5, 0.32, 0.26 }, ORIGIN, food.CRUST, { sides = 6 }),
        s.row(3, { 0.2, 0, 0 }, s.quad({ 0.07, 0.24 }, { 0, 0.32, 0 }, c.cream)),
    })
end

-- Two tiers and a cherry (47).
function food.cake(icing)
    return s.detail({
        s.cylinder({ 0.52, 0.36 }, ORIGIN, icing, { sides = 6 }),
        s.cylinder({ 0.34, 0.3 }, { 0, 0.36, 0 }, c.white, { sides = 6 }),
        food.lump(0.14, { 0, 0.66, 0 }, c.red),
    })
end

-- (23)
function food.jar(color)
    return s.detail({
        s.cylinder({ 0.27, 0.55 }, ORIGIN, color, { sides = 5 }),
        s.box({ 0.34, 0.12, 0.34 }, { 0, 0.55, 0 }, c.white),
    })
end

-- Soy sauce and chilli oil (24).
function food.sauces()
    return s.row(2, { 0.36, 0, 0 }, function(index)
        return s.move(ORIGIN, f.bottle(index == 1 and c.walnut or c.red), 0, 0.85)
    end)
end

-- A flat picture of a bowl of rice with chopsticks, for a sign (14).
function food.emblem(color)
    local bowl = { { -0.2, 0 }, { 0.2, 0 }, { 0.42, 0.2 }, { 0.5, 0.45 }, { -0.5, 0.45 },
        { -0.42, 0.2 } }
    return s.detail({
        f.dial(0.38, { 0, 0.45, 0 }, c.white),
        s.cutout(bowl, 0, { 0, 0, 0.02 }, color),
        s.row(2, { 0.14, 0, 0 }, s.panel({ 0.05, 0.65 }, { -0.15, 0.5, 0.01 }, c.walnut, {
            rotation = { 0, 0, 35 },
        })),
    })
end

-- A kitchen unit with its top at TOP: brick at level 1, then a cased one with knobs (20-50).
function food.range(level, width, depth)
    local style, front = f.style(level), depth / 2 - 0.08
    local mortar = s.row(3, { 0, 0.48, 0 }, function(index)
        return {
            s.panel({ width - 0.2, 0.05 }, { 0, 0.93, front }, c.sand),
            s.row(2 + index % 2, { 1, 0, 0 }, s.panel({ 0.05, 0.45 }, { 0, 0.5, front }, c.sand)),
        }
    end)
    return {
        s.box({ width - 0.2, 1.9, depth - 0.2 }, ORIGIN, level == 1 and c.brick or style.shell),
        s.box({ width, 0.2, depth }, { 0, 1.9, 0 }, level == 1 and c.stone or c.steel),
        level == 1 and s.detail(mortar) or {
            s.panel({ width - 0.2, 0.42 }, { 0, 1.42, front },
                level == 5 and style.metal or level == 4 and style.frame or style.accent),
            s.detail({
                s.row(level, { 0.55, 0, 0 }, f.dial(0.14, { 0, 1.63, front + 0.02 }, c.black, 5)),
                s.mirror(s.panel({ width / 2 - 0.35, 1.05 }, { width / 4 - 0.08, 0.2, front },
                    style.soft)),
            }),
        },
    }
end

-- A tiled splashback behind a unit `depth` deep, from level 3 under an extractor hood.
function food.hood(level, width, depth)
    local style, wall = f.style(level), -depth / 2
    return level >= 2 and {
        s.box({ width, level == 2 and 1.3 or 2.8, 0.12 }, { 0, f.TOP, wall + 0.06 }, style.soft),
        level >= 3 and {
            s.box({ width, 0.7, 1.3 }, { 0, 5, wall + 0.65 }, style.shell, { taper = 0.5 }),
            s.box({ width, 0.2, 1.3 }, { 0, 4.8, wall + 0.65 },
                level == 3 and style.accent or style.metal),
            s.detail(s.box({ 1, 0.9, 0.6 }, { 0, 5.7, wall + 0.65 }, style.metal)),
        },
    }
end

-- What rises from `at` while something cooks, for an item's `particles`.
function food.steam(at)
    return { template = "Prefabs/FX/Steam", position = at }
end

return food
