-- The barbecue class: coals, skewers and smoke. The numbers in brackets are triangles.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local benches = require("lib.cookery.benches")
local food = require("lib.food")

local barbecue = { ROAST = "#B5552F", EMBERS = "#F2622E" }

local ORIGIN = { 0, 0, 0 }

-- Glowing charcoal, lying flat (2, and 2 a lump).
function barbecue.coals(width, depth)
    return {
        s.glow(s.quad({ width, depth }, { 0, 0.02, 0 }, barbecue.EMBERS)),
        s.detail(s.row(math.floor(width / 0.5), { 0.5, 0, 0 }, function(index)
            local at = { 0, 0.04, (index * 2 % 3 - 1) * depth * 0.3 }
            return s.quad({ 0.34, 0.3 }, at, c.black, { rotation = index * 35 })
        end)),
    }
end

-- A trough of coals on crossed legs, then on piers, then on a painted cart.
function barbecue.bench(level)
    local style = f.style(level)
    local crossed = s.mirror(s.rod(0.1, { 2, 0, 0.9 }, { 2, 1.6, -0.6 }, c.iron), "xz")
    local flame = { { -0.3, 0 }, { 0.3, 0 }, { 0.35, 0.5 }, { 0.15, 0.35 }, { 0, 0.85 },
        { -0.35, 0.4 } }
    return {
        s.box({ benches.WIDTH - 0.4, 0.6, 1.7 }, { 0, 1.5, 0 }, level <= 2 and c.charcoal
            or c.black,
            { taper = { 1.08, 1.25 } }),
        benches.on_top(0, -0.1, barbecue.coals(4.5, 1.5)),
        level == 1 and crossed,
        level == 2 and s.mirror(s.box({ 1, 1.5, 1.8 }, { 1.7, 0, 0 }, c.brick)),
        level >= 3 and {
            s.box({ 4.7, 1.3, 2 }, { 0, 0.25, 0 }, style.accent),
            s.detail(s.mirror(f.dial(0.42, { 1.8, 0.42, 1.06 }, level == 5 and c.gold or c.black))),
        },
        level >= 4 and s.detail(s.row(3, { 0.85, 0, 0 },
            s.cutout(flame, 0, { 0, 0.35, 1.02 }, level == 5 and c.red or c.yellow))),
    }
end

local MORSELS = {
    { barbecue.ROAST, c.peach }, { c.green, barbecue.ROAST }, { c.yellow, c.yellow },
    { c.wine, c.cream },
}

-- Skewers side by side, each lying along z (14 each).
function barbecue.skewers(count, pitch, variety)
    return s.detail(s.row(count, { pitch, 0, 0 }, function(index)
        local morsel, between = table.unpack(MORSELS[(index + variety) % #MORSELS + 1])
        return {
            s.quad({ 0.06, 2 }, { 0, 0.12, 0 }, c.cream),
            s.box({ 0.28, 0.2, 1.05 }, { 0, 0.06, 0 }, morsel),
            s.quad({ 0.28, 0.3 }, { 0, 0.28, 0 }, between),
        }
    end))
end

-- A red paper lantern that hangs from the origin (34).
function barbecue.lantern()
    return {
        s.sphere({ 0.42, 0.38, 0.42 }, { 0, -0.45, 0 }, c.red, {
            sides = 6, rings = 3, glow = true,
        }),
        s.detail(s.rod(0.13, ORIGIN, { 0, -1, 0 }, c.gold)),
    }
end

-- A lantern on a pole at the front corner of a bench.
function barbecue.lamp_post(level)
    return s.detail({
        s.rod(0.06, { -2.4, 1.5, 0.95 }, { -2.4, 4.4, 0.95 }, f.style(level).metal),
        s.move({ -2.4, 4.6, 0.95 }, barbecue.lantern()),
    })
end

-- What an item shows while its coals are fanned at each of `places` (x).
function barbecue.smoking(places)
    local particles = {}
    for index, x in ipairs(places) do
        particles[index] = food.steam({ x, f.TOP + 0.3, 0.3 })
    end
    local tongues = s.row(6, { 0.75, 0, 0 }, function(index)
        return s.cone({ 0.16, 0.45 + index % 2 * 0.2 }, { 0, f.TOP, 0.6 - index % 3 * 0.45 },
            index % 2 == 0 and c.yellow or c.flame, { sides = 3, glow = true })
    end)
    return { working = tongues, particles = particles }
end

return barbecue
