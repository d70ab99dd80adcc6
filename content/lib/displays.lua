-- The ornaments that say what a room is for; ornaments.lua offers them with its own.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")
local goods = require("lib.goods")
local medical = require("lib.medical")
local schoolroom = require("lib.schoolroom")

local BOTTOM, HEIGHT = 3.3, 2.8

-- An ornament on a tall wall: a framed board, with `picture` standing on its lower edge.
local function board(width, frame, ground, picture)
    local part = s.move({ 0, BOTTOM, 0 }, {
        s.box({ width, HEIGHT, 0.14 }, { 0, 0, -0.06 }, frame),
        s.panel({ width - 0.3, HEIGHT - 0.3 }, { 0, 0.15, 0.03 }, ground),
        s.move({ 0, 0, 0.05 }, picture),
    })
    return {
        footprint = { width, 0.3 }, hung = { BOTTOM, BOTTOM + HEIGHT },
        model = function() return part end,
    }
end

local function continents()
    local americas = { { 2.1, 2.3 }, { 0.9, 2.3 }, { 1.35, 1.45 }, { 0.8, 1.15 }, { 1.25, 0.4 },
        { 1.55, 1.4 } }
    local eurasia = { { 0.3, 2.2 }, { -2, 2.35 }, { -1.5, 1.4 }, { -0.9, 1.35 }, { -0.6, 1.7 },
        { 0.3, 1.75 } }
    local africa = { { 0.45, 1.6 }, { -0.55, 1.5 }, { -0.2, 0.5 }, { 0.1, 1.1 } }
    return {
        s.cutout(americas, 0, nil, c.green),
        s.cutout(eurasia, 0, nil, c.yellow),
        s.cutout(africa, 0, nil, c.orange),
        f.dial(0.34, { -1.55, 0.75, 0 }, c.coral, 5),
    }
end

local function elements()
    local heights = { 5, 4, 2, 2, 2, 2, 4, 4, 5 }
    return s.row(#heights, { -0.48, 0, 0 }, function(column)
        local cells, color = {}, f.cheerful((column + 1) // 2)
        for row = 1, heights[column] do
            cells[row] = s.panel({ 0.4, 0.36 }, { 0, row * 0.44 - 0.12, 0 }, color)
        end
        return s.detail(cells)
    end)
end

local function stave()
    return {
        s.detail(s.row(5, { 0, 0.4, 0 }, s.panel({ 5.4, 0.05 }, { 0, 1.35, 0 }, c.dark_grey))),
        s.row(5, { 1, 0, 0 }, function(index)
            local y, color = 0.6 + index * 3 % 4 * 0.28, f.cheerful(index)
            return {
                f.dial(0.24, { 0, y, 0.02 }, color),
                s.panel({ 0.09, 1 }, { -0.2, y, 0.02 }, color),
            }
        end),
    }
end

-- Falling blocks, a row to a line from the top; a digit is a colour.
local function blocks()
    local rows, cells = { "..11....", "...11...", "2......4", "2.33.554", "2233.544" }, {}
    for row, line in ipairs(rows) do
        for column, digit in line:gmatch("()(%d)") do
            local at = { 2.07 - column * 0.46, 2.55 - row * 0.46, 0 }
            table.insert(cells, s.panel({ 0.42, 0.42 }, at, f.cheerful(tonumber(digit))))
        end
    end
    return s.group({ detail = true, glow = true }, cells)
end

local function menu()
    return s.row(3, { 1.8, 0, 0 }, function(index)
        return {
            s.move({ 0, 1.1, 0 }, food.emblem(f.cheerful(index - 1)), 0, 1.3),
            s.detail(s.row(2, { 0, 0.3, 0 }, s.panel({ 1.1, 0.1 }, { 0, 0.6, 0 }, c.butter))),
        }
    end)
end

local function bargains()
    return {
        s.move({ 1, 1.4, 0 }, f.star(0.95, c.red)),
        s.move({ -0.9, 0.7, 0.2 }, goods.row("bottle", 2, 0.8, 1), 0, { 2, 2, 1 }),
    }
end

local function delivery_van()
    local cab = { { -0.5, 0.75 }, { -1.7, 0.75 }, { -1.7, 1.4 }, { -1.2, 2 }, { -0.5, 2 } }
    return {
        s.panel({ 2, 1.5 }, { 0.6, 0.75, 0 }, c.white),
        s.panel({ 2, 0.3 }, { 0.6, 1.3, 0.02 }, c.red),
        s.cutout(cab, 0, nil, c.red),
        s.panel({ 0.5, 0.4 }, { -0.95, 1.45, 0.02 }, c.window),
        s.mirror(f.dial(0.34, { 1, 0.72, 0.02 }, c.charcoal)),
    }
end

local function gallery()
    return s.row(3, { 2.3, 0, 0 }, function(index)
        local at = { 0, BOTTOM + index % 2 * 0.7, -0.05 }
        return s.move(at, schoolroom.painting(index + 2, 1.9, 2, c.brass))
    end)
end

local function guitars()
    return s.row(3, { 1.9, 0, 0 }, function(index)
        local color = ({ c.red, c.wood, c.teal })[index]
        return s.move({ 0, 2.8, -0.1 }, {
            f.drum(0.72, 0.25, { 0, 0.7, 0 }, color),
            f.drum(0.52, 0.24, { 0, 1.5, 0 }, color),
            s.box({ 0.22, 1.7, 0.12 }, { 0, 1.5, 0.25 }, c.walnut),
            s.detail({
                f.dial(0.24, { 0, 1.15, 0.27 }, c.black, 6),
                s.panel({ 0.4, 0.45 }, { 0, 3.05, 0.33 }, c.cream),
            }),
        })
    end)
end

local function server_racks()
    return s.row(2, { 2.1, 0, 0 }, {
        s.box({ 2, 4.4, 1.4 }, { 0, 0, 0 }, c.charcoal),
        s.row(5, { 0, 0.8, 0 }, function(index)
            return {
                s.panel({ 1.7, 0.62 }, { 0, 1.9, 0.72 }, c.black),
                s.panel({ 0.3 + index * 2 % 3 * 0.3, 0.16 }, { 0.3, 2.12, 0.74 },
                    index % 2 == 0 and c.lime or c.screen, { glow = true, detail = true }),
            }
        end),
    })
end

local function parcel_lockers()
    return {
        s.box({ 5, 4, 1.3 }, { 0, 0, 0 }, c.dark_green),
        s.row(4, { 1.2, 0, 0 }, s.row(4, { 0, 0.92, 0 },
            s.panel({ 1.08, 0.8 }, { 0, 1.6, 0.67 }, c.lime))),
        s.panel({ 1.1, 1.74 }, { 0.6, 1.13, 0.69 }, c.white),
        s.glow(s.panel({ 0.85, 0.7 }, { 0.6, 2, 0.71 }, c.blue)),
    }
end

local function special_offer(_, variety)
    local tiers = {}
    for tier = 1, 3 do
        local row = goods.row("carton", 4 - tier, (4 - tier) * 0.56, variety + tier)
        tiers[tier] = s.move({ 0, tier * 0.87 + 0.03, 0.4 }, row, 0, 1.5)
    end
    return { s.box({ 2.8, 0.9, 1.6 }, { 0, 0, 0 }, c.red), tiers,
        s.move({ 0, 0.45, 0.82 }, f.star(0.36)) }
end

local function weighing_machine()
    return {
        s.box({ 1.4, 0.3, 1.5 }, { 0, 0, 0 }, c.teal),
        s.box({ 0.3, 3.2, 0.25 }, { 0, 0.3, -0.6 }, c.white),
        f.drum(0.65, 0.3, { 0, 3.6, -0.7 }, c.teal, 10),
        f.dial(0.5, { 0, 3.6, -0.38 }, c.white, 10),
        s.panel({ 0.08, 0.45 }, { 0, 3.6, -0.36 }, c.red, { rotation = { 0, 0, 35 } }),
    }
end

-- A painted lane along the corners in `through`, with spots to stand on.
local function queue_lane(placed)
    local color, parts = c.tint(c[placed.color], 0.25), {}
    for index = 2, #placed.through do
        local from, to = placed.through[index - 1], placed.through[index]
        local x, z = to[1] - from[1], to[2] - from[2]
        local length = math.sqrt(x * x + z * z)
        local spots = math.floor(length / 2 + 0.5)
        table.insert(parts, s.move({ from[1] + x / 2, 0, from[2] + z / 2 }, {
            s.quad({ 1.5, length + 1.5 }, { 0, 0.08, 0 }, color),
            s.detail(s.row(spots, { 0, 0, length / spots },
                s.disc(0.3, { 0, 0.1, -length / spots / 2 }, c.white, { sides = 6 }))),
        }, math.deg(math.atan(x, z))))
    end
    return parts
end

local ON_WALL = { 2.8, 6.3 }

return {
    world_map = board(5, c.dark_wood, c.sky, continents()),
    periodic_table = board(5, c.teal, c.white, elements()),
    stave = board(6, c.purple, c.white, stave()),
    falling_blocks = board(4.2, c.blue, c.navy, blocks()),
    menu = board(6, c.red, c.charcoal, menu()),
    bargains = board(4.4, c.red, c.butter, bargains()),
    delivery_poster = board(4.4, c.orange, c.sky, delivery_van()),
    health_poster = board(4.4, c.teal, c.white,
        s.move({ 0, 0.3, 0 }, medical.pulse(3.8, 2.2))),
    gallery = { footprint = { 6.6, 0.3 }, hung = ON_WALL, model = gallery },
    guitars = { footprint = { 5.4, 0.4 }, hung = ON_WALL, model = guitars },
    server_racks = { footprint = { 4.2, 1.4 }, model = server_racks },
    parcel_lockers = { footprint = { 5, 1.4 }, model = parcel_lockers },
    special_offer = { footprint = { 2.8, 1.6 }, model = special_offer },
    weighing_machine = { footprint = { 1.4, 1.5 }, model = weighing_machine },
    queue_lane = { footprint = { 0, 0 }, flat = true, model = queue_lane },
}
