-- Prints one model of each shape, with the triangles that the vocabulary counts for it and, for the
-- closed ones, the volume they ought to have. model_test.cpp holds the meshes against them.
package.path = "content/?.lua;tools/?.lua;" .. package.path
local s = require("lib.shapes")

local AT, RED = { 1, 2, 3 }, "#FF0000"
local SOLID = { solid = true, sides = 48, rings = 48 }
local L_SHAPE = { { 0, 0 }, { 0, 2 }, { 1, 2 }, { 1, 1 }, { 2, 1 }, { 2, 0 } }

local samples = {
    box = { s.box({ 1, 2, 3 }, AT, RED, { rotation = { 70, 20, 10 } }), 6 },
    bevelled = { s.box({ 2, 2, 2 }, AT, RED, { bevel = 0.5, solid = true }), 6 + 7 / 6 },
    tapered = { s.box({ 2, 3, 2 }, AT, RED, { taper = 0.5, solid = true }), 7 },
    mirrored = { s.mirror(s.wedge({ 1, 2, 3 }, AT, RED), "xz"), 12 },
    concave = { s.prism(L_SHAPE, 2, AT, RED, SOLID), 6 },
    cutout = { s.cutout(L_SHAPE, 2, AT, RED), 6 },
    cylinder = { s.cylinder({ 1, 2 }, AT, RED, SOLID), 2 * math.pi },
    cone = { s.cone({ 1, 3 }, AT, RED, SOLID), math.pi },
    sphere = { s.sphere({ 1, 2, 3 }, AT, RED, SOLID), 8 * math.pi },
    dome = { s.dome(1, AT, RED, SOLID), 2 / 3 * math.pi },
    torus = { s.torus({ 2, 0.5 }, AT, RED, SOLID), math.pi ^ 2 },
    standing = { { s.cushion({ 2, 1, 2 }, AT, RED), false, s.cylinder({ 1, 1 }, AT, RED) } },
    flat = { { s.quad({ 1, 1 }, AT, RED), s.panel({ 1, 1 }, AT, RED), s.disc(1, AT, RED) } },
    open = { { s.ring({ 2, 1, 1 }, AT, RED), s.rod(0.1, { 0, 0, 0 }, AT, RED) } },
    arc = { s.cylinder({ 1, 1 }, AT, RED, { arc = 120, smooth = false }) },
}

for name, sample in pairs(samples) do
    samples[name] = {
        model = s.model(sample[1]), triangles = s.triangles(sample[1]), volume = sample[2],
    }
end
print(require("baker.json").encode(samples))
