-- What stands beside paths and roads. Things with a front face +z.
local s, c = require("lib.shapes"), require("lib.palette")

local street = {}

street.FENCE_BAY = 8

function street.lamp(iron)
    return {
        s.detail({
            s.cone({ 0.6, 1.6 }, nil, iron, { sides = 6 }),
            s.lathe({ { 0.15, 5.5 }, { 0.55, 6.2 } }, nil, iron, { sides = 6 }),
            s.cone({ 0.4, 0.6 }, { 0, 7.6, 0 }, iron, { sides = 6 }),
        }),
        s.rod(0.17, { 0, 0, 0 }, { 0, 6, 0 }, iron),
        s.sphere(0.9, { 0, 6.9, 0 }, c.lamp, { glow = true }),
    }
end

function street.bench(color)
    return {
        s.box({ 5, 0.25, 1.6 }, { 0, 1.15, 0 }, color),
        s.box({ 5, 1.1, 0.25 }, { 0, 1.75, -0.8 }, color, { rotation = { -10, 0, 0 } }),
        s.detail(s.mirror(s.box({ 0.3, 1.8, 1.7 }, { 2.1, 0, -0.1 }, c.charcoal, {
            taper = { 1, 0.8 },
        }))),
    }
end

function street.bins()
    return s.detail(s.row(2, { 1.5, 0, 0 }, function(index)
        local color = index == 1 and c.teal or c.orange
        return {
            s.box({ 1.1, 1.9, 1.1 }, nil, color, { taper = 1.15 }),
            s.box({ 1.4, 0.3, 1.4 }, { 0, 1.9, 0 }, c.shade(color), { taper = 0.7 }),
        }
    end))
end

function street.notice_board(roof)
    local notes = { c.butter, c.white, c.pink, c.sky }
    return {
        s.mirror(s.box({ 0.4, 5, 0.4 }, { 3, 0, 0 }, c.dark_wood)),
        s.box({ 6, 3, 0.25 }, { 0, 1.8, 0 }, c.cardboard),
        s.box({ 7.2, 0.8, 1.8 }, { 0, 5, 0 }, roof, { taper = { 1, 0.1 } }),
        s.row(4, { 1.35, 0, 0 }, function(index)
            return s.panel({ 1.05, 1.5 }, { 0, 2.2 + index % 2 * 0.6, 0.16 }, notes[index])
        end),
    }
end

function street.parasol_table(color)
    local gores = s.around(8, function(index)
        local cloth = index % 2 == 0 and color or c.white
        return s.lathe({ { 3.3, 5.2 }, { 0, 6.5 } }, nil, cloth, { sides = 1, arc = 45 })
    end)
    return {
        gores,
        s.rod(0.12, { 0, 0, 0 }, { 0, 6.4, 0 }, c.white),
        s.cylinder({ 1.7, 0.25 }, { 0, 2, 0 }, c.white),
        s.detail(s.around(3, s.cylinder({ 0.7, 1.3 }, { 0, 0, 2.7 }, c.wood, { sides = 6 }))),
    }
end

function street.bicycle(color)
    local wheel = s.ring({ 1, 0.75 }, { 0, 1, 1.4 }, c.black, { rotation = { 0, 0, -90 } })
    return s.detail({
        s.mirror(wheel, "z"),
        s.rod(0.12, { 0, 1, -1.4 }, { 0, 2.2, 1.1 }, color),
        s.rod(0.12, { 0, 1, 1.4 }, { 0, 2.8, 1 }, color),
        s.rod(0.12, { 0, 1, -0.2 }, { 0, 2.4, -0.6 }, color),
        s.rod(0.1, { -0.7, 2.8, 1 }, { 0.7, 2.8, 1 }, c.charcoal),
        s.box({ 0.5, 0.2, 0.9 }, { 0, 2.4, -0.6 }, c.walnut),
    })
end

function street.flag(color)
    local cloth = { { 0, 0 }, { 2.2, -0.3 }, { 4.4, 0.1 }, { 4.4, 2.8 }, { 2.2, 2.4 }, { 0, 2.7 } }
    return {
        s.box({ 2, 0.7, 2 }, nil, c.cream, { bevel = 0.2 }),
        s.rod(0.15, { 0, 0, 0 }, { 0, 13, 0 }, c.white),
        s.sphere(0.35, { 0, 13.2, 0 }, c.gold, { sides = 4, rings = 2 }),
        s.cutout(cloth, 0.08, { 0.15, 10, 0 }, color),
    }
end

-- One bay of the campus fence, along x, with its pillar at the -x end.
function street.fence(theme)
    local bay = street.FENCE_BAY
    local bar = s.mirror(s.panel({ 0.2, 2.2 }, { 0, 1, 0.01 }, theme.railing), "z")
    return {
        s.box({ 1.3, 3.6, 1.3 }, { -bay / 2, 0, 0 }, theme.masonry),
        s.box({ 1.7, 0.6, 1.7 }, { -bay / 2, 3.6, 0 }, c.cream, { taper = 0.45 }),
        s.box({ bay, 1.1, 0.8 }, nil, c.cream),
        s.mirror(s.panel({ bay, 0.25 }, { 0, 2.6, 0.02 }, theme.railing), "z"),
        s.row(5, { 1.15, 0, 0 }, bar),
    }
end

function street.bus_shelter(color)
    return {
        s.mirror(s.box({ 0.4, 5.8, 0.4 }, { 4.6, 0, -1.4 }, c.white)),
        s.box({ 9, 3.8, 0.15 }, { 0, 1.4, -1.4 }, c.window),
        s.box({ 10.6, 0.6, 4.2 }, { 0, 5.8, 0 }, color, { bevel = 0.3 }),
        s.box({ 6.5, 1.3, 1.3 }, { 0, 0, -0.5 }, c.wood),
        s.panel({ 2, 3 }, { 3.2, 1.9, -1.28 }, c.butter, { glow = true }),
    }
end

-- A string of pennants along x, between two poles.
function street.bunting(length)
    local colors = { c.red, c.yellow, c.teal, c.white, c.rose }
    local count = math.floor(length / 1.5)
    return {
        s.mirror(s.rod(0.16, { length / 2, 0, 0 }, { length / 2, 8.2, 0 }, c.white)),
        s.row(count, { length / count, 0, 0 }, function(index)
            local along = (index - 0.5) / count
            local y = 8 - 4.5 * along * (1 - along)
            local pennant = { { -0.7, 0 }, { 0, -1.3 }, { 0.7, 0 } }
            return s.mirror(s.cutout(pennant, 0, { 0, y, 0.01 }, colors[index % #colors + 1]), "z")
        end),
    }
end

function street.balloons()
    local colors = { c.red, c.yellow, c.blue }
    return s.around(3, function(index)
        local top = { 0, 5 + index * 0.7, 0.9 }
        return {
            s.detail(s.rod(0.04, { 0, 0, 0 }, top, c.white)),
            s.sphere({ 0.9, 1.1, 0.9 }, top, colors[index], { sides = 6 }),
        }
    end)
end

function street.barrels()
    local staves = { { 1, 0 }, { 1.3, 1.4 }, { 1, 2.8 }, { 0, 2.8 } }
    return {
        s.lathe(staves, nil, c.dark_wood, { sides = 7 }),
        s.box({ 2.2, 1.5, 2.2 }, { 2.6, 0, -0.4 }, c.pale_wood, { rotation = 15 }),
        s.detail(s.dome({ 0.95, 0.7, 0.95 }, { 2.6, 1.5, -0.4 }, c.red, { sides = 6 })),
    }
end

-- Stripes of cloth that slope down towards +z.
function street.awning(width, depth, color)
    local count = math.floor(width / 3) * 2 + 1
    return s.row(count, { width / count, 0, 0 }, function(index)
        return s.wedge({ width / count, depth * 0.4, depth }, nil,
            index % 2 == 1 and color or c.white)
    end)
end

function street.market_stall(color)
    local produce = { c.red, c.lime, c.orange }
    return {
        s.box({ 7, 2.2, 3 }, nil, c.wood),
        s.mirror(s.rod(0.15, { 3.3, 0, -1.3 }, { 3.3, 6, -1.3 }, c.dark_wood)),
        s.move({ 0, 5.4, -0.3 }, street.awning(7.8, 3.4, color)),
        s.row(3, { 2.2, 0, 0 }, function(index)
            return s.dome({ 1, 0.9, 1.1 }, { 0, 2.2, 0.2 }, produce[index], { sides = 6 })
        end),
    }
end

return street
