local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local medical = require("lib.medical")

-- The chart's letter, one unit square and centred.
local LETTER = {
    s.panel({ 0.2, 1 }, { 0.4, -0.5, 0 }, c.black),
    s.row(3, { 0, 0.4, 0 }, s.panel({ 1, 0.2 }, { 0, -0.1, 0 }, c.black)),
}

local function chart(level)
    local style = f.style(level)
    local parts = {
        medical.stand(level, 2.8),
        s.box({ 1.7, 2.6, 0.2 }, { 0, 2.7, 0 }, level == 5 and style.metal or style.frame),
        s.panel({ 1.46, 2.36 }, { 0, 2.82, 0.12 }, c.white, { glow = level >= 3 }),
    }
    for line, y in ipairs({ 4.65, 3.85, 3.25 }) do
        local size = 0.9 - line * 0.2
        table.insert(parts, s.detail(s.row(line, { size * 1.45, 0, 0 }, function(index)
            return s.move({ 0, y, 0.14 }, LETTER, { 0, 0, (line + index - 2) * 90 }, size)
        end)))
    end
    return parts
end

local function spectacles(color)
    return s.detail({
        s.mirror({
            f.drum(0.32, 0.08, { 0.38, 0.32, 0 }, color),
            f.dial(0.23, { 0.38, 0.32, 0.1 }, c.window),
            s.rod(0.04, { 0.68, 0.4, 0 }, { 0.68, 0.1, -0.7 }, color),
        }),
        s.panel({ 0.2, 0.08 }, { 0, 0.38, 0.06 }, color),
    })
end

local function model(level)
    local style = f.style(level)
    local eye_tester = {
        s.box({ 0.8, 0.5, 0.8 }, { 0, 0, 0 }, style.metal, { taper = 0.4 }),
        s.box({ 1.1, 0.7, 0.9 }, { 0, 0.5, 0 }, style.shell, { bevel = 0.12 }),
        s.mirror({
            f.drum(0.2, 0.25, { 0.26, 0.82, 0.45 }, c.charcoal, 6),
            s.glow(f.dial(0.13, { 0.26, 0.82, 0.72 }, c.screen, 6)),
        }),
    }
    return {
        medical.surgery(level),
        s.move({ 1.6, 0, -2.1 }, chart(level)),
        s.move({ 0, f.TOP, 0 }, {
            s.move({ -1.3, 0, 0.55 }, spectacles(level == 5 and c.gold or c.red), -10),
            level >= 3 and s.move({ 1.45, 0, -0.1 }, eye_tester, -20, 0.55 + level * 0.12),
            level >= 4 and s.move({ -1.7, 0, -0.55 }, f.desk_lamp(level)),
        }),
    }
end

return {
    id = 1069,
    name = "眼科",
    description = "上、下、左……这个真看不清。",
    group = "treatments",
    cost = 170,
    earns = 4.5,
    seconds = { 3, 1.6 },
    gives = { health = 24 },
    footprint = { 4.4, 5 },
    points = medical.surgery_points(),
    finish = "jade",
    model = model,
}
