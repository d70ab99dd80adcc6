-- What a room's `decor` may place: things that come with the room and are never levelled. Each has
-- an item's `footprint`, `hung` or `flat`; its model gets the placement and a number to vary by.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function rug(placed)
    local width, depth = placed.size[1], placed.size[2]
    local color = c[placed.color]
    return {
        s.box({ width, 0, depth }, { 0, 0.04, 0 }, c.shade(color, 0.22), { round = 0.5 }),
        s.box({ width - 0.7, 0, depth - 0.7 }, { 0, 0.06, 0 }, c.shade(color, 0.07), {
            round = 0.3,
        }),
    }
end

local function plant(_, variety)
    local function leaf(index)
        local outline = { { 0, 0 }, { 0.42, 1.3 }, { 0, 2.3 }, { -0.42, 1.3 } }
        local color = index % 2 == 0 and c.leaf or c.dark_leaf
        local lean = { rotation = { 12 + index * 4, 0, 0 } }
        return s.cutout(outline, 0.06, { 0, 1, 0.1 }, color, lean)
    end
    return {
        s.cylinder({ 0.5, 1.1 }, { 0, 0, 0 }, c.tint(f.cheerful(variety)), {
            top = 0.7, sides = 6,
        }),
        s.disc(0.55, { 0, 1.12, 0 }, c.soil, { sides = 6 }),
        s.around(5, leaf),
    }
end

local function poster(_, variety)
    local hills = { { -0.8, 0 }, { 0.8, 0 }, { 0.35, 0.8 }, { 0.1, 0.5 }, { -0.3, 1.2 } }
    return {
        s.panel({ 2, 2.5 }, { 0, 3.4, -0.04 }, c.white),
        s.panel({ 1.7, 2.2 }, { 0, 3.55, -0.02 }, c.tint(f.cheerful(variety), 0.5)),
        s.cutout(hills, 0, { 0, 3.6, 0 }, f.cheerful(variety)),
        s.detail(s.disc(0.25, { 0.4, 5.2, 0 }, c.white, { rotation = { 90, 0, 0 } })),
    }
end

local function notice_board()
    return {
        s.box({ 4, 2.5, 0.16 }, { 0, 3.2, -0.04 }, c.dark_wood),
        s.panel({ 3.6, 2.1 }, { 0, 3.4, 0.06 }, c.cardboard),
        s.row(4, { 0.85, 0, 0 }, function(index)
            local color = index % 2 == 0 and c.white or c.tint(f.cheerful(index), 0.5)
            local tilt = { rotation = { 0, 0, index * 5 - 12 } }
            return s.panel({ 0.65, 0.9 }, { 0, 3.6 + index % 2 * 0.7, 0.08 }, color, tilt)
        end),
    }
end

local function drying_rack()
    local shirt = {
        { -0.4, 0 }, { 0.4, 0 }, { 0.4, 0.9 }, { 0.7, 0.8 }, { 0.7, 1.3 }, { -0.7, 1.3 },
        { -0.7, 0.8 }, { -0.4, 0.9 },
    }
    return {
        s.mirror(s.rod(0.07, { 2.4, 0, 0.7 }, { 2.4, 3.6, 0 }, c.iron), "xz"),
        s.rod(0.07, { -2.5, 3.6, 0 }, { 2.5, 3.6, 0 }, c.iron),
        s.row(3, { 1.5, 0, 0 }, function(index)
            return s.cutout(shirt, 0, { 0, 2.25, 0.08 }, f.cheerful(index))
        end),
    }
end

local function tea_table(_, variety)
    return {
        s.cylinder({ 0.5, 0.9 }, { 0, 0, 0 }, c.dark_wood, { top = 0.25, sides = 5 }),
        s.cylinder({ 1.15, 0.18 }, { 0, 0.9, 0 }, c.wood, { sides = 10 }),
        s.row(2, { 3, 0, 0 }, function(index)
            return s.box({ 1.1, 0.35, 1.1 }, { 0, 0, 0 }, f.cheerful(variety + index), {
                taper = 0.8,
            })
        end),
        s.move({ 0.45, 1.08, 0.3 }, f.mug(c.white)),
        s.move({ -0.3, 1.08, -0.1 }, f.book_pile(2)),
    }
end

local function luggage(_, variety)
    return s.row(3, { 1.25, 0, 0 }, function(index)
        local height = 1.2 + index % 3 * 0.3
        return s.move({ 0, 0, 0 }, {
            s.box({ 1.05, height, 0.65 }, { 0, 0.05, 0 }, f.cheerful(variety + index), {
                bevel = 0.1,
            }),
            s.detail({
                s.mirror(s.panel({ 0.1, height - 0.15 }, { 0.28, 0.08, 0.35 }, c.cream)),
                s.box({ 0.5, 0.16, 0.12 }, { 0, height + 0.05, 0 }, c.charcoal),
            }),
        }, index * 12 - 24)
    end)
end

local function water_cooler()
    return {
        s.box({ 1.2, 2.4, 1.1 }, { 0, 0, 0 }, c.white),
        s.cylinder({ 0.5, 1.1 }, { 0, 2.4, 0 }, c.water, { sides = 6 }),
        s.detail({
            s.panel({ 0.9, 0.8 }, { 0, 1.3, 0.57 }, c.grey),
            s.panel({ 0.2, 0.28 }, { 0.22, 1.7, 0.59 }, c.red),
            s.panel({ 0.2, 0.28 }, { -0.22, 1.7, 0.59 }, c.blue),
        }),
    }
end

local function bins()
    local colors = { c.green, c.blue }
    return s.row(2, { 1.25, 0, 0 }, function(index)
        return {
            s.box({ 0.9, 1.4, 0.9 }, { 0, 0, 0 }, colors[index], { taper = 1.18 }),
            s.box({ 1.15, 0.2, 1.15 }, { 0, 1.4, 0 }, c.shade(colors[index])),
            s.detail(s.quad({ 0.6, 0.4 }, { 0, 1.62, 0 }, c.charcoal)),
        }
    end)
end

local function lockers(_, variety)
    local paint = c.tint(f.cheerful(variety), 0.35)
    return {
        s.box({ 5, 2.6, 1.3 }, { 0, 0, 0 }, c.pale_wood),
        s.row(4, { 1.2, 0, 0 }, s.row(2, { 0, 1.2, 0 }, {
            s.panel({ 1.05, 1.05 }, { 0, 0.8, 0.67 }, paint),
            s.detail(s.panel({ 0.4, 0.14 }, { 0, 1.5, 0.69 }, c.white)),
        })),
        s.move({ 1.6, 2.6, 0 }, f.pot_plant(c.terracotta), 0, 1.2),
        s.move({ -1.2, 2.6, 0 }, f.book_pile(2)),
    }
end

-- A slatted bench with wash bowls and vacuum flasks left on it.
local function wash_bench(_, variety)
    return {
        f.legs(5, 1.4, 0.9, c.dark_wood),
        s.box({ 5.2, 0.2, 1.5 }, { 0, 0.9, 0 }, c.pale_wood),
        s.row(2, { 1.5, 0, 0 }, function(index)
            return {
                s.lathe({ { 0.4, 0 }, { 0.62, 0.4 } }, { -0.9, 1.1, 0 },
                    f.cheerful(variety + index)),
                s.disc(0.6, { -0.9, 1.47, 0 }, c.tint(f.cheerful(variety + index), 0.55)),
            }
        end),
        s.move({ 1.3, 1.1, 0 }, f.bottle(c.red), 0, 1.7),
        s.move({ 2, 1.1, 0 }, f.bottle(c.green), 0, 1.7),
    }
end

local function hampers(_, variety)
    return s.row(2, { 1.7, 0, 0 }, function(index)
        return {
            s.cylinder({ 0.55, 1.2 }, { 0, 0, 0 }, c.cardboard, { top = 0.72, sides = 6 }),
            s.dome({ 0.6, 0.5, 0.6 }, { 0, 1.2, 0 }, c.tint(f.cheerful(variety + index)), {
                sides = 5,
            }),
        }
    end)
end

local ornaments = {
    tea_table = { footprint = { 4.2, 2.4 }, model = tea_table },
    luggage = { footprint = { 3.8, 1.2 }, model = luggage },
    water_cooler = { footprint = { 1.3, 1.2 }, model = water_cooler },
    bins = { footprint = { 2.5, 1.2 }, model = bins },
    lockers = { footprint = { 5, 1.4 }, model = lockers },
    wash_bench = { footprint = { 5.2, 1.5 }, model = wash_bench },
    hampers = { footprint = { 3.2, 1.5 }, model = hampers },
    rug = { footprint = { 0, 0 }, flat = true, model = rug },
    plant = { footprint = { 1.4, 1.4 }, model = plant },
    poster = { footprint = { 2, 0.2 }, hung = { 3.4, 5.9 }, model = poster },
    notice_board = { footprint = { 4, 0.3 }, hung = { 3.2, 5.7 }, model = notice_board },
    drying_rack = { footprint = { 5, 1.6 }, model = drying_rack },
}

for _, others in ipairs({ "lib.displays", "lib.cookery.ornaments" }) do
    for name, ornament in pairs(require(others)) do
        ornaments[name] = ornament
    end
end

return ornaments
