-- What each kind of lesson leaves on the blackboard. A drawing is 3 wide and 2.6 high, stands on
-- the origin and faces +z; its strokes are written with x running to the reader's right.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local THICKNESS = 0.11

-- A line through x, y, x, y...
local function line(color, ...)
    local numbers, strokes = { ... }, {}
    for index = 1, #numbers - 3, 2 do
        local x, y, to_x, to_y = table.unpack(numbers, index, index + 3)
        local length = math.sqrt((to_x - x) ^ 2 + (to_y - y) ^ 2)
        local turn = { rotation = { 0, 0, math.deg(math.atan(to_x - x, to_y - y)) } }
        strokes[#strokes + 1] = s.panel({ THICKNESS, length }, { -x, y, 0 }, color, turn)
    end
    return strokes
end

local function dot(color, radius, x, y)
    return f.dial(radius, { -x, y, 0.02 }, color, 6)
end

return {
    -- One and one make two.
    sum = {
        line(c.white, -1.45, 1.5, -1.45, 2.4), line(c.white, -0.85, 1.68, -0.85, 2.22),
        line(c.white, -1.12, 1.95, -0.58, 1.95), line(c.white, -0.25, 1.5, -0.25, 2.4),
        line(c.white, 0.1, 1.82, 0.6, 1.82), line(c.white, 0.1, 2.08, 0.6, 2.08),
        line(c.white, 0.95, 2.35, 1.45, 2.35, 0.95, 1.55, 1.5, 1.55),
        line(c.pink, -1.45, 0.9, 1, 0.9), line(c.pink, -1.45, 0.45, 0.4, 0.45),
    },
    -- A ring of six atoms, with a side chain.
    molecule = {
        line(c.white, -0.5, 0.3, 0.3, 0.75, 0.3, 1.65, -0.5, 2.1, -1.3, 1.65, -1.3, 0.75, -0.5,
            0.3),
        line(c.yellow, -1.05, 0.9, -1.05, 1.5), line(c.yellow, -0.45, 1.82, 0.1, 1.5),
        line(c.yellow, -0.45, 0.58, 0.1, 0.9), line(c.white, 0.3, 1.65, 1, 2.1, 1.3, 1.3),
        dot(c.coral, 0.3, 1, 2.1), dot(c.sky, 0.2, 1.3, 1.3),
    },
    tune = {
        s.row(4, { 0, 0.45, 0 }, line(c.white, -1.5, 1.2, 1.5, 1.2)),
        s.move({ 0, 0, 0.02 }, s.row(3, { -0.95, 0.4, 0 }, {
            dot(c.yellow, 0.25, 0, 1), line(c.yellow, 0.2, 1, 0.2, 2, 0.5, 1.7),
        })),
    },
    -- A closing tag over some lines of a program.
    code = {
        line(c.lime, -0.7, 2.4, -1.3, 1.95, -0.7, 1.5), line(c.white, -0.22, 1.4, 0.22, 2.5),
        line(c.lime, 0.7, 2.4, 1.3, 1.95, 0.7, 1.5),
        line(c.sky, -1.3, 1, 0.3, 1), line(c.pink, -0.8, 0.6, 1.3, 0.6),
        line(c.sky, -1.3, 0.2, -0.5, 0.2),
    },
    cat = {
        line(c.white, -0.5, 0.3, -1, 0.9, -0.9, 2.3, -0.35, 1.8, 0.35, 1.8, 0.9, 2.3, 1, 0.9, 0.5,
            0.3, -0.5, 0.3),
        s.mirror({
            dot(c.yellow, 0.16, 0.42, 1.3), line(c.white, 0.5, 0.85, 1.5, 1.05),
            line(c.white, 0.5, 0.7, 1.5, 0.5),
        }),
        dot(c.pink, 0.14, 0, 0.9),
    },
}
