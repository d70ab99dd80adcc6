-- A flat picture of each craft of the cooking school, for lecterns, screens and signs. Each is
-- about one unit square, stands on the origin and faces +z.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function flat(outline, color, layer)
    return s.cutout(outline, 0, { 0, 0, (layer or 0) * 0.02 }, color)
end

local function skewer(index)
    return s.move({ 0, 0, 0 }, {
        s.panel({ 0.04, 1 }, { 0, 0, 0 }, c.dark_wood),
        s.row(3, { 0, 0.22, 0 }, function(piece)
            local color = ({ c.brick, c.green, c.red, c.orange })[(piece + index) % 4 + 1]
            return s.panel({ 0.22, 0.18 }, { 0, 0.5, 0.02 }, color)
        end),
    }, { 0, 0, (2 - index) * 12 })
end

return {
    pastry = {
        flat({ { -0.36, 0.2 }, { 0.36, 0.2 }, { 0.44, 0.48 }, { 0.28, 0.74 }, { 0.06, 0.84 },
            { 0, 0.98 }, { -0.06, 0.84 }, { -0.28, 0.74 }, { -0.44, 0.48 } }, c.white),
        s.mirror(flat({ { 0.03, 0.82 }, { 0.15, 0.55 }, { 0.22, 0.6 } }, c.beige, 1)),
        s.panel({ 1, 0.28 }, { 0, 0.02, 0.02 }, c.wood),
        s.panel({ 1, 0.05 }, { 0, 0.14, 0.04 }, c.brown),
    },
    knife = {
        flat({ { -0.25, 0.45 }, { 0.5, 0.45 }, { 0.5, 0.92 }, { -0.25, 0.92 } }, c.white),
        s.panel({ 0.75, 0.09 }, { 0.125, 0.45, 0.02 }, c.iron),
        s.panel({ 0.35, 0.15 }, { -0.42, 0.75, 0.02 }, c.walnut),
        flat({ { -0.55, 0.14 }, { 0.25, 0.03 }, { 0.25, 0.33 } }, c.orange),
        flat({ { 0.25, 0.18 }, { 0.55, 0.02 }, { 0.55, 0.38 } }, c.dark_green),
    },
    stir_fry = {
        flat({ { -0.25, 0.3 }, { 0.4, 0.3 }, { 0.45, 0.75 }, { 0.25, 0.6 }, { 0.1, 1 },
            { -0.08, 0.62 }, { -0.28, 0.8 } }, c.red),
        flat({ { -0.1, 0.3 }, { 0.28, 0.3 }, { 0.1, 0.72 } }, c.yellow, 1),
        flat({ { -0.15, 0.05 }, { 0.32, 0.05 }, { 0.55, 0.38 }, { -0.7, 0.38 }, { -0.7, 0.29 },
            { -0.32, 0.29 } }, c.charcoal, 2),
    },
    carving = {
        s.mirror(flat({ { 0, 0.1 }, { 0.4, 0 }, { 0.6, 0.2 }, { 0.25, 0.28 } }, c.dark_green)),
        s.mirror(flat({ { 0, 0.12 }, { 0.38, 0.3 }, { 0.5, 0.75 }, { 0.12, 0.5 } }, c.rose, 1)),
        flat({ { 0, 0.12 }, { 0.22, 0.55 }, { 0, 1 }, { -0.22, 0.55 } }, c.white, 2),
    },
    barbecue = s.row(3, { 0.22, 0, 0 }, skewer),
    bar = {
        f.dial(0.16, { 0.36, 0.86, 0 }, c.yellow, 6),
        flat({ { -0.25, 0 }, { 0.25, 0 }, { 0.04, 0.1 }, { 0.04, 0.4 }, { 0.44, 0.88 },
            { -0.44, 0.88 }, { -0.04, 0.4 }, { -0.04, 0.1 } }, c.white, 1),
        flat({ { 0, 0.46 }, { 0.29, 0.8 }, { -0.29, 0.8 } }, c.rose, 2),
    },
}
