-- The stir-fry class: woks and fire. The numbers in brackets are triangles.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

-- A cook holds the wok in the left hand, and so stands this far to the right of the burner.
local stir_fry = { STANCE = 0.5 }

-- A wok sunk in its burner; the one that the cook tosses nests in it (45).
function stir_fry.burner(level)
    local rim = level == 1 and c.walnut or f.style(level).metal
    return {
        s.disc(0.98, { 0, 0.02, 0 }, rim),
        s.lathe({ { 0.55, 0 }, { 0.8, 0.26 }, { 0, 0.05 } }, { 0, 0, 0 }, c.black),
        s.detail({
            s.disc(0.36, { 0, 0.16, 0 }, c.yellow, { sides = 5 }),
            s.quad({ 0.3, 0.14 }, { 0.05, 0.18, 0 }, c.green, { rotation = 30 }),
            s.rod(0.07, { 0.5, 0.25, -0.55 }, { 0.9, 0.36, -1 }, c.wood),
        }),
    }
end

-- The fire hole of a brick stove, for its front (5).
function stir_fry.fire_hole()
    local arch = { { -0.5, 0 }, { 0.5, 0 }, { 0.5, 0.6 }, { 0, 0.95 }, { -0.5, 0.6 } }
    return {
        s.cutout(arch, 0, { 0, 0.2, 1.06 }, c.black),
        s.glow(s.cutout({ { -0.35, 0 }, { 0.35, 0 }, { 0, 0.6 } }, 0, { 0, 0.2, 1.08 }, c.flame)),
    }
end

-- What an item shows while the burners at each of `places` (x) are lit.
function stir_fry.alight(places, z)
    local tongues, particles = {}, {}
    for index, x in ipairs(places) do
        tongues[index] = s.move({ x, f.TOP, z }, s.around(7, function(number)
            return s.cone({ 0.17, 0.5 + number % 2 * 0.25 }, { 0, 0, 0.85 },
                number % 2 == 0 and c.yellow or c.flame, { sides = 3, glow = true })
        end))
        particles[index] = { template = "Prefabs/FX/Flame", position = { x, f.TOP + 0.4, z + 0.3 } }
    end
    return { working = tongues, particles = particles }
end

return stir_fry
