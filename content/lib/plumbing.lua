-- The fittings that the washrooms and toilets share. Each faces +z, like those of furniture.lua.
local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local plumbing = {}

-- The colour of the china: dull at first, then white, and at last gold.
function plumbing.china(level)
    return ({ c.light_grey, c.white, c.white, c.white, c.gold })[level]
end

-- A wall to mount things on, with its face at z 0: planks at level 1, tiles after that.
function plumbing.backing(level, width, height)
    local style = f.style(level)
    local face = level == 1 and style.top or style.soft
    local joint = level == 1 and style.frame or c.tint(face, 0.6)
    local rows = math.floor(height / 0.9)
    return {
        s.box({ width, height, 0.16 }, { 0, 0, -0.08 }, face),
        s.detail({
            s.row(math.floor(width / 0.9), { 0.9, 0, 0 },
                s.panel({ 0.05, height }, { 0, 0, 0.02 }, joint)),
            level > 1 and s.row(rows, { 0, 0.9, 0 },
                s.panel({ width, 0.05 }, { 0, height / 2, 0.02 }, joint)),
            level > 2 and s.box({ width, 0.18, 0.24 }, { 0, height, -0.06 },
                level == 5 and style.metal or style.accent),
        }),
    }
end

-- A tap on a work top, its spout over z 0.45.
function plumbing.tap(level)
    local metal = f.style(level).metal
    return s.detail({
        s.rod(0.1, { 0, 0, 0 }, { 0, 0.62, 0 }, metal),
        s.rod(0.09, { 0, 0.6, -0.1 }, { 0, 0.5, 0.5 }, metal),
    })
end

function plumbing.running_water()
    return s.rod(0.07, { 0, 0, 0.45 }, { 0, 0.48, 0.45 }, c.water)
end

-- A bowl of water set on a work top.
function plumbing.bowl(color)
    return {
        s.lathe({ { 0.5, 0 }, { 0.72, 0.24 }, { 0.58, 0.24 } }, { 0, 0, 0 }, color, {
            scale = { 1.1, 1, 0.8 },
        }),
        s.disc(0.6, { 0, 0.22, 0 }, c.water, { scale = { 1.1, 1, 0.8 } }),
    }
end

-- A looking glass standing on the origin; from level 4 it is lit from above.
function plumbing.looking_glass(level, width, height)
    local style = f.style(level)
    local gleam = { { 0, 0.2 }, { 0.2, 0.2 }, { 0.6, height - 0.2 }, { 0.4, height - 0.2 } }
    local frame = level == 5 and style.metal or level == 1 and style.frame or style.accent
    return {
        s.panel({ width, height }, { 0, 0, 0.04 }, frame),
        s.panel({ width - 0.24, height - 0.24 }, { 0, 0.12, 0.06 }, c.window),
        s.detail(s.cutout(gleam, 0, { -0.3, 0, 0.08 }, c.white)),
        level >= 4 and s.box({ width * 0.7, 0.16, 0.25 }, { 0, height, 0.15 }, c.lamp, {
            glow = true, detail = true,
        }),
    }
end

-- A toilet for someone sitting on the origin, with its cistern reaching back to z -1.3.
function plumbing.water_closet(level)
    local style, china = f.style(level), plumbing.china(level)
    local oval = { scale = { 1, 1, 1.2 } }
    local seat = level == 1 and style.frame or style.accent
    local high_cistern = {
        s.box({ 1.2, 0.65, 0.5 }, { 0, 2.7, -1.05 }, china),
        s.rod(0.09, { 0, 0.6, -1.1 }, { 0, 2.7, -1.1 }, style.metal),
        s.detail(s.rod(0.04, { 0.5, 1.8, -0.75 }, { 0.5, 2.8, -0.75 }, c.charcoal)),
    }
    local low_cistern = {
        s.box({ 1.35, 1.2, 0.55 }, { 0, 0.9, -1.03 }, china),
        s.detail(s.box({ 1.48, 0.14, 0.62 }, { 0, 2.1, -1.02 }, level == 2 and china or seat)),
        s.detail(s.quad({ 0.3, 0.2 }, { 0, 2.26, -1 }, style.metal)),
        level >= 3 and s.detail(f.dial(0.52, { 0, 1.58, -0.72 }, seat)),
    }
    return {
        s.lathe({ { 0.48, 0 }, { 0.38, 0.4 }, { 0.66, 1 } }, { 0, 0, 0.05 }, china, oval),
        s.detail(s.box({ 0.8, 0.9, 0.7 }, { 0, 0.1, -0.85 }, china)),
        s.lathe({ { 0.7, 0.98 }, { 0.68, 1.1 }, { 0.4, 1.1 } }, { 0, 0, 0.05 }, seat, oval),
        s.disc(0.45, { 0, 1.02, 0.05 }, c.water, oval),
        level == 1 and high_cistern or low_cistern,
    }
end

function plumbing.paper_roll()
    return s.detail({
        s.move({ -0.22, 0, 0.2 }, f.drum(0.2, 0.44, { 0, 0, 0 }, c.white, 6), 90),
        s.panel({ 0.44, 0.45 }, { 0, -0.45, 0.38 }, c.white),
    })
end

-- A cubicle 3.2 by 2.6 in the given paint, with walls low enough to look over.
function plumbing.stall(level, paint)
    local style = f.style(level)
    local color = c.tint(paint, 0.7 - level * 0.12)
    local height = 1.45 + level * 0.08
    local trim = level == 5 and style.metal or c.white
    return {
        s.box({ 3.2, 3.6, 0.14 }, { 0, 0, -1.23 }, c.tint(color, 0.45)),
        s.mirror({
            s.box({ 0.14, height, 2.5 }, { 1.52, 0.25, 0.04 }, color),
            level >= 3 and s.detail(s.box({ 0.2, 0.12, 2.56 }, { 1.5, height + 0.25, 0.04 }, trim)),
            s.detail(s.rod(0.1, { 1.5, 0, 1.2 }, { 1.5, height + 0.5, 1.2 }, style.metal)),
        }),
        s.move({ 0, 0, 0.2 }, plumbing.water_closet(level)),
        level >= 2 and s.move({ 1.08, 1.8, -1.16 }, plumbing.paper_roll()),
        level >= 3 and s.quad({ 2.8, 2.3 }, { 0, 0.08, 0.1 }, c.tint(paint, 0.65)),
        level >= 4 and s.move({ -0.35, 2.24, -0.85 }, f.pot_plant(paint), 0, 0.8),
        level == 5 and s.move({ 0.7, 3, -1.13 }, f.star(0.42)),
    }
end

return plumbing
