local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local goods = require("lib.goods")

local function register(level)
    local style = f.style(level)
    if level == 1 then
        local beads = s.row(4, { 0.26, 0, 0 }, s.quad({ 0.16, 0.45 }, { 0, 0.14, 0 }, c.red))
        return { s.box({ 1.25, 0.12, 0.7 }, { 0, 0, 0 }, c.walnut), s.detail(beads) }
    end
    return {
        s.box({ 1.3, 0.3, 1.2 }, { 0, 0, 0 }, c.charcoal),
        s.move({ 0, 0.3, 0 }, s.wedge({ 1.2, 0.5, 1.1 }, { 0, 0, 0 }, style.shell), 180),
        s.box({ 1.1, 0.3 + level * 0.1, 0.16 }, { 0, 0.85, 0.42 }, c.charcoal),
        s.glow(s.panel({ 0.94, 0.14 + level * 0.1 }, { 0, 0.93, 0.52 }, c.lime)),
        s.detail(s.row(3, { 0.26, 0, 0 }, s.panel({ 0.14, 0.22 }, { 0, 1.02, 0.54 }, c.black))),
    }
end

local function lucky_cat(color)
    return s.detail({
        s.dome({ 0.36, 0.62, 0.32 }, { 0, 0, 0 }, color, { sides = 6 }),
        s.sphere({ 0.36, 0.3, 0.3 }, { 0, 0.75, 0 }, color, { sides = 6, rings = 3 }),
        s.mirror({
            s.cone({ 0.14, 0.28 }, { 0.2, 0.92, 0 }, c.red, { sides = 3 }),
            s.panel({ 0.08, 0.1 }, { 0.13, 0.72, 0.28 }, c.black),
        }),
        s.rod(0.1, { -0.3, 0.35, 0.1 }, { -0.48, 0.85, 0.15 }, color),
        f.dial(0.13, { 0, 0.35, 0.32 }, c.red, 5),
    })
end

local function model(level)
    local lollipops = s.row(3, { 0.3, 0, 0.02 }, function(index)
        return {
            s.panel({ 0.05, 0.6 }, { 0, 0, 0 }, c.white),
            f.dial(0.18, { 0, 0.6 + index % 2 * 0.15, 0.02 }, f.cheerful(index * 2), 6),
        }
    end)
    local sweets = {
        s.box({ 2.6, 0.12, 0.3 }, { 0, 0, 0 }, f.style(level).top),
        s.move({ 0, 0.12, 0.12 }, goods.row("bag", 4, 2.5, level)),
    }
    return {
        f.counter(level, 4.6, 1.8, 3),
        level >= 3 and s.detail(s.move({ 0, 0.55, 0.92 }, sweets)),
        s.move({ 0, f.TOP, 0 }, {
            s.move({ 1.5, 0, 0 }, register(level)),
            level >= 2 and s.quad({ 2, 1 }, { -0.3, 0.02, 0 }, c.dark_grey),
            s.move({ -0.5, 0.02, 0.2 }, goods.row("carton", 1, 1, level)),
            s.move({ -1.8, 0, 0.2 }, level >= 4 and lucky_cat(level == 5 and c.gold or c.white)
                or s.detail({ s.box({ 0.9, 0.25, 0.4 }, { 0, 0, 0 }, c.red), lollipops }), -20),
        }),
    }
end

return {
    id = 1037,
    name = "收银台",
    description = "“滴”的一声，生活费又少了一点。",
    cost = 100,
    earns = 2,
    seconds = { 1.8, 1 },
    gives = { mood = 4 },
    footprint = { 4.6, 1.8 },
    points = {
        { act = { 0, 0, 1.7 }, facing = 180, action = "pay", keeps = "shopping_bag" },
        { role = "cashier", act = { 0, 0, -1.7 }, facing = 0, action = "scan" },
    },
    finish = "jade",
    model = model,
}
