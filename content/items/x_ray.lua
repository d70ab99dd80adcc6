local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")

local PLATE, BONE = "#1F3A5C", "#DFF6FF"

local function ribs()
    return s.glow({
        s.panel({ 0.13, 1.1 }, { 0, 0, 0 }, BONE),
        s.row(3, { 0, 0.26, 0 }, function(index)
            return s.panel({ 0.6 + index * 0.14, 0.12 }, { 0, 0.6, 0 }, BONE)
        end),
        s.mirror(f.dial(0.17, { 0.17, 0.12, 0 }, BONE, 5)),
    })
end

local function skull()
    return s.glow({
        f.dial(0.38, { 0, 0.5, 0 }, BONE),
        s.panel({ 0.38, 0.3 }, { 0, 0, 0 }, BONE),
        s.mirror(f.dial(0.1, { 0.15, 0.45, 0.02 }, PLATE, 5)),
    })
end

local function booth(level)
    local style = f.style(level)
    local trim = level == 5 and style.metal or style.accent
    return {
        s.box({ 3, 0.2, 2.4 }, { 0, 0, -0.2 }, trim),
        s.box({ 2.8, 5.1, 0.35 }, { 0, 0.2, -1.3 }, style.shell),
        s.panel({ 2.2, 3.6 }, { 0, 1.3, -1.1 }, PLATE),
        s.detail(s.move({ 0, 1.7, -1.08 }, { ribs(), s.move({ 0, 1.15, 0 }, skull()) }, 0,
            { 1.4, 1.4, 1 })),
        level >= 2 and s.box({ 3, 0.45, 0.9 }, { 0, 5.3, -1.05 }, trim),
        level >= 3 and s.glow(food.lump(0.3, { 0, 5.75, -1.05 }, c.red)),
        level >= 4 and s.mirror({
            s.box({ 0.25, 5.1, 0.6 }, { 1.45, 0.2, -1.1 }, style.frame),
            s.glow(s.panel({ 0.12, 4.5 }, { 1.45, 0.5, -0.78 }, c.screen)),
        }),
    }
end

local function model(level)
    local buttons = s.row(4, { 0.4, 0, 0 }, function(index)
        return s.quad({ 0.26, 0.26 }, { 0, 0.02, 0.55 }, f.cheerful(index))
    end)
    local film = {
        s.box({ 1.5, 1.35, 0.08 }, { 0, 0, 0 }, PLATE, { glow = true }),
        s.move({ 0, 0.12, 0.06 }, ribs()),
    }
    return {
        s.move({ -1.2, 0, 0 }, booth(level)),
        s.move({ 1.7, 0, 0.55 }, {
            f.counter(level, 2.1, 1.8, 2),
            s.move({ 0, f.TOP, 0 }, {
                s.detail(buttons),
                s.move({ 0, 0, -0.4 }, f.monitor(level)),
            }),
        }),
    }, { working = s.move({ -1.2, 1.2, 0.6 }, film) }
end

return {
    id = 1071,
    name = "放射科",
    description = "一眼看穿你，连早饭都看得见。",
    group = "treatments",
    cost = 240,
    earns = 6,
    seconds = { 3, 1.6 },
    gives = { health = 28 },
    footprint = { 5.6, 3 },
    points = {
        { act = { -1.2, 0.2, -0.2 }, facing = 0, walk = { -1.2, 2.4 }, action = "hold_still" },
        { role = "doctor", act = { 1.6, 0, 2.3 }, facing = 180, action = "scan" },
    },
    finish = "jade",
    model = model,
}
