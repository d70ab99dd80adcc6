-- Wall fittings that several items are versions of. Each faces +z, like those of furniture.lua.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local fixtures = {}

-- For a footprint of 3.2 by 1, from 5.3 up. `badge` is the colour that tells one kind from another.
function fixtures.air_conditioner(level, badge)
    local style = f.style(level)
    local width = 1.9 + level * 0.26
    local breeze = s.panel({ 0.1, 0.6 }, { 0, 4.85, 0.8 }, c.sky, { rotation = { -35, 0, 0 } })
    local pipe_x = width / 2 - 0.3
    local grille = s.row(4, { 0, 0.22, 0 }, s.panel({ 1.2, 0.1 }, { 0.3, 5.85, 0.42 }, c.dark_grey))
    return {
        s.box({ width, 1.15, 0.9 }, { 0, 5.35, -0.05 }, style.shell, { bevel = 0.16 }),
        level == 1 and { grille, s.detail(f.dial(0.17, { -0.7, 5.9, 0.42 }, badge, 6)) } or {
            s.panel({ width - 0.4, 0.26 }, { 0, 5.44, 0.42 }, c.charcoal),
            s.detail(s.panel({ width - 0.4, 0.06 }, { 0, 5.54, 0.44 }, c.light_grey)),
            s.panel({ width, 0.12 }, { 0, 5.82, 0.42 }, level == 5 and style.metal or badge),
        },
        level >= 3 and s.glow(s.panel({ 0.5, 0.24 }, { 0.5 - width / 2, 6.02, 0.42 }, c.screen)),
        level >= 4 and s.detail(s.row(3, { 0.7, 0, 0 }, breeze)),
        level == 5 and s.move({ 0, 6.13, 0.43 }, f.star(0.2)),
        s.detail(s.rod(0.08, { pipe_x, 6.4, -0.4 }, { pipe_x, 7, -0.4 }, c.white)),
    }
end

-- A window 3.8 wide between two heights, flat on the wall at z 0, for curtains to hang at.
function fixtures.window(bottom, top)
    local height = top - bottom
    return {
        s.panel({ 3.8, height }, { 0, bottom, 0.02 }, c.white),
        s.mirror(s.panel({ 1.65, height - 0.35 }, { 0.9, bottom + 0.17, 0.04 }, c.window)),
        s.detail(s.box({ 4.1, 0.14, 0.35 }, { 0, bottom - 0.1, 0.18 }, c.white)),
    }
end

-- An arm from the wall at `wall` (z) out to z `reach`, for what would hang from a ceiling.
function fixtures.bracket(level, wall, reach)
    local metal = f.style(level).metal
    return {
        s.box({ 0.2, 0.18, reach - wall + 0.1 }, { 0, 6.8, (wall + reach) / 2 + 0.05 }, metal),
        s.detail(s.rod(0.07, { 0, 6, wall }, { 0, 6.85, (wall + reach) / 2 }, metal)),
    }
end

return fixtures
