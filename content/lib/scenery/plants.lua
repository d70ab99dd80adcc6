-- Trees, bushes, hedges and beds. Hundreds are in view at once, so each is a few faceted lumps.
local s, c = require("lib.shapes"), require("lib.palette")

local plants = {}

local BLOOMS = { c.rose, c.yellow, c.white, c.coral, c.lilac }

local function lump(radius, at, color, turn)
    return s.sphere(radius, at, color, { sides = 6, rings = 3, smooth = false, rotation = turn })
end

local function mound(radius, at, color, turn)
    return s.dome(radius, at, color, { sides = 6, smooth = false, rotation = turn })
end

local function trunk(radius, height)
    return s.lathe({ { radius, 0 }, { radius * 0.6, height } }, nil, c.trunk, { sides = 4 })
end

local function bloom(x, y, z, color)
    return s.cone({ 0.62, 0.55 }, { x, y, z }, color, { sides = 5, rotation = x * 70 })
end

function plants.broadleaf(color)
    return {
        trunk(0.7, 4.5),
        s.sphere({ 3.7, 3.3, 3.7 }, { 0, 6.6, 0 }, color, { sides = 7, smooth = false }),
        s.detail({
            lump(2.3, { 2.2, 5.1, -1.2 }, c.tint(color, 0.12), 20),
            lump(2.1, { -1.9, 5.3, -1.7 }, c.shade(color, 0.06), 45),
        }),
    }
end

function plants.fruit_tree(color, fruit)
    return {
        trunk(0.55, 3.2),
        s.sphere({ 2.9, 2.6, 2.9 }, { 0, 5, 0 }, color, { sides = 7, smooth = false }),
        s.detail(s.around(7, function(index)
            local high = index % 2 == 0
            local at = { 0, high and 6.3 or 4.8, high and 2.15 or 2.75 }
            return s.sphere(0.45, at, fruit, { sides = 4, rings = 2 })
        end)),
    }
end

function plants.pine(color)
    local function tier(radius, y, tint)
        local options = { sides = 7, smooth = false, rotation = y * 20 }
        return s.cone({ radius, 4.6 }, { 0, y, 0 }, c.tint(color, tint), options)
    end
    return { trunk(0.6, 2.2), tier(3.4, 1.8, 0), tier(2.7, 4.3, 0.07), tier(1.9, 6.8, 0.14) }
end

function plants.poplar(color)
    local profile = { { 0.7, 1.6 }, { 2, 3.8 }, { 1.6, 7.4 }, { 0, 11 } }
    return { trunk(0.45, 2), s.lathe(profile, nil, color, { sides = 6, smooth = false }) }
end

function plants.bush(color, flower)
    return {
        mound({ 1.9, 2.1, 1.9 }, nil, color),
        s.detail({
            mound({ 1.3, 1.4, 1.3 }, { 1.6, 0, -0.6 }, c.tint(color, 0.14), 25),
            flower and s.around(4, function(index)
                return bloom(0.3, 1.3 + index % 2 * 0.4, 1.35 - index % 2 * 0.55, flower)
            end),
        }),
    }
end

-- A few flowers in the grass.
function plants.wildflowers(color)
    return s.detail({
        bloom(0, 0.2, 0, color), bloom(1.3, 0.2, 0.7, color), bloom(0.3, 0.2, -1.4, c.white),
        s.cone({ 0.35, 1 }, { -1, 0, 0.6 }, c.leaf, { sides = 3 }),
    })
end

function plants.rocks()
    return {
        mound({ 1.7, 1.3, 1.3 }, nil, c.stone, 15),
        s.detail(mound({ 0.9, 0.7, 0.8 }, { 1.7, 0, -0.8 }, c.shade(c.stone, 0.1), 50)),
    }
end

function plants.potted(pot)
    return {
        s.lathe({ { 0.6, 0 }, { 0.9, 1.2 } }, nil, pot, { sides = 6 }),
        lump({ 1.15, 1.25, 1.15 }, { 0, 2, 0 }, c.leaf),
    }
end

-- Clipped, and running along x.
function plants.hedge(length)
    return s.box({ length, 2, 1.8 }, nil, c.mix(c.leaf, c.dark_leaf, 0.4), { bevel = 0.45 })
end

-- A kerbed bed, planted in bands of colour.
function plants.flower_bed(width, depth, kerb)
    local columns, rows = math.floor((width - 1) / 1.5), math.floor((depth - 1) / 1.5)
    local flowers = s.row(columns, { 1.5, 0, 0 }, function(column)
        local color = BLOOMS[(column - 1) // 3 % #BLOOMS + 1]
        return s.row(rows, { 0, 0, 1.5 }, function(row)
            local flower = bloom(row % 2 * 0.4 - 0.2, 1.15, column % 2 * 0.3 - 0.15, color)
            return (row + column) % 2 == 0 and flower or s.detail(flower)
        end)
    end)
    return {
        s.box({ width, 0.7, depth }, nil, kerb or c.cream),
        s.box({ width - 0.7, 0.45, depth - 0.7 }, { 0, 0.7, 0 }, c.dark_leaf, { bevel = 0.3 }),
        flowers,
    }
end

function plants.flower_box(length)
    local count = math.floor(length / 1.3)
    return {
        s.box({ length, 0.7, 1.2 }, nil, c.dark_wood),
        s.box({ length - 0.2, 0.55, 1.1 }, { 0, 0.7, 0 }, c.leaf, { taper = { 0.97, 0.6 } }),
        s.detail(s.row(count, { (length - 0.4) / count, 0, 0 }, function(index)
            local flower = bloom(0, 0, 0, BLOOMS[index % 3 + 1])
            return s.move({ 0, 1.15, index % 2 * 0.3 - 0.2 }, flower, index * 30, 0.7)
        end)),
    }
end

-- A raised bed with a row of one crop.
function plants.vegetable_bed(length, crop)
    return {
        s.box({ length, 0.8, 3.4 }, nil, c.wood),
        s.quad({ length - 0.6, 2.8 }, { 0, 0.82, 0 }, c.soil),
        s.row(math.floor(length / 2.4), { 2.3, 0, 0 }, {
            s.dome({ 0.9, 1, 0.9 }, { 0, 0.8, 0 }, crop, { sides = 5, smooth = false }),
            s.detail(s.cone({ 0.4, 0.7 }, { 0, 1.65, 0 }, c.dark_leaf, { sides = 3 })),
        }),
    }
end

return plants
