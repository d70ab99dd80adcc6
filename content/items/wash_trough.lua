local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local plumbing = require("lib.plumbing")

local function model(level)
    local style = f.style(level)
    local function at_each_place(part)
        return s.row(4, { 2, 0, 0 }, part)
    end
    local tap_at = { 0, f.TOP, -0.5 }
    local trough = {
        s.row(3, { 3.4, 0, 0 }, s.box({ 0.5, 1.4, 1.2 }, { 0, 0, 0.1 }, c.grey)),
        s.box({ 7.9, 0.7, 1.6 }, { 0, 1.4, 0.1 }, level == 1 and c.stone or c.white),
    }
    local rim = level == 5 and style.metal or c.white
    return {
        s.move({ 0, 0, -0.72 }, plumbing.backing(level, 8, level == 1 and 3 or 4.5)),
        level <= 2 and trough or s.move({ 0, 0, 0.1 }, f.counter(level, 8, 1.6, 4)),
        level <= 3 and s.quad({ 7.4, 1 }, { 0, f.TOP + 0.02, 0.25 }, c.water) or at_each_place({
            s.box({ 1.3, 0.2, 0.9 }, { 0, f.TOP, 0.25 }, rim, { taper = 1.15 }),
            s.quad({ 1.2, 0.75 }, { 0, f.TOP + 0.22, 0.25 }, c.water),
        }),
        at_each_place(s.move(tap_at, plumbing.tap(level))),
        level == 2 and s.move({ 0, 3, -0.72 }, plumbing.looking_glass(level, 7, 1.1)),
        level >= 3 and at_each_place(s.move({ 0, 2.9, -0.72 },
            plumbing.looking_glass(level, 1.5, 1.3))),
        s.row(math.min(level, 3), { 2, 0, 0 }, function(index)
            return s.move({ level == 2 and 1 or 0, f.TOP, -0.45 }, f.mug(f.cheerful(index * 2)))
        end),
    }, { working = at_each_place(s.move(tap_at, plumbing.running_water())) }
end

return {
    id = 1007,
    name = "水房龙头",
    description = "一排龙头，一排没睡醒的脸。",
    cost = 50,
    earns = 4,
    seconds = { 3.5, 2.5 },
    gives = { clean = 13 },
    footprint = { 8, 1.8 },
    points = {
        { act = { -3, 0, 1.7 }, facing = 180, action = "brush_teeth" },
        { act = { -1, 0, 1.7 }, facing = 180, action = "wash_face" },
        { act = { 1, 0, 1.7 }, facing = 180, action = "brush_teeth" },
        { act = { 3, 0, 1.7 }, facing = 180, action = "wash_face" },
    },
    model = model,
}
