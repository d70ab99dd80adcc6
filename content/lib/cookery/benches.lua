-- What the work benches of the cooking school share. A bench is 5 by 2.2; its cooks stand behind
-- it, so that both their faces and their work can be seen.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local emblems = require("lib.cookery.emblems")

local benches = { WIDTH = 5, DEPTH = 2.2, FRONT = 1.1 }

local BEHIND, APART = -1.9, 2.5

-- The places of a bench's two pupils, `shift` to their right of their work.
function benches.pupils(action, shift)
    return {
        { act = { (shift or 0) - APART / 2, 0, BEHIND }, facing = 0, action = action },
        { act = { (shift or 0) + APART / 2, 0, BEHIND }, facing = 0, action = action },
    }
end

function benches.teacher(action, shift)
    return { { role = "teacher", act = { shift or 0, 0, BEHIND }, facing = 0, action = action } }
end

-- A part standing on the top.
function benches.on_top(x, z, part, turn, scale)
    return s.move({ x, f.TOP, z }, part, turn, scale)
end

-- A part, or a function of the pupil's number, on the top before each pupil.
function benches.before_each(z, part)
    return benches.on_top(0, z, s.row(2, { APART, 0, 0 }, part))
end

-- The banner with the craft's emblem that marks the teacher's bench.
function benches.banner(level, craft)
    local style = f.style(level)
    local outline = { { -1, 1.9 }, { -1, 0.4 }, { 0, 0 }, { 1, 0.4 }, { 1, 1.9 } }
    local ground = level == 5 and style.soft or c.tint(level == 1 and c.teal or style.accent)
    return s.move({ 0, 0.18, benches.FRONT + 0.1 }, {
        s.cutout(outline, 0, nil, level >= 4 and c.gold or c.white),
        s.cutout(outline, 0, { 0, 0.13, 0.02 }, ground, { scale = 0.88 }),
        s.move({ 0, 0.5, 0.04 }, emblems[craft], 0, 1.2),
        level == 5 and s.mirror(s.move({ 1.65, 1.1, 0 }, f.star(0.36))),
    })
end

return benches
