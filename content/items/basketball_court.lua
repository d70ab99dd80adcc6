local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

-- The middle of the ring. A shot (Prefabs/FX/TouLan) comes down through it from RANGE away, having
-- left the right hand, which is why the player aims a little to the left.
local RING = { 0, 5.6, -5 }
local RANGE, AIM = 5.8, -7

local function shooter(bearing)
    local angle = math.rad(bearing)
    local act = { RANGE * math.sin(angle), 0, RING[3] + RANGE * math.cos(angle) }
    return { act = act, facing = 180 + bearing + AIM, action = "shoot" }
end

local function arc(radius, z, color)
    return s.lathe({ { radius + 0.1, 0 }, { radius - 0.1, 0 } }, { 0, 0.14, z }, color, {
        arc = 180, sides = 14,
    })
end

local function floor(level)
    local style = f.style(level)
    local ground = ({ c.wood, c.green, c.blue, c.teal, style.accent })[level]
    local key = ({ c.dark_wood, c.brick, c.yellow, c.coral, style.shell })[level]
    return {
        s.quad({ 18, 14 }, { 0, 0.04, 0 }, level == 1 and ground or key),
        s.quad({ 17, 13 }, { 0, 0.06, 0 }, c.white),
        s.quad({ 16.6, 12.6 }, { 0, 0.08, 0 }, ground),
        s.quad({ 5.2, 6.2 }, { 0, 0.1, -3.2 }, c.white),
        s.quad({ 4.8, 6 }, { 0, 0.12, -3.3 }, key),
        arc(2.5, -0.2, c.white),
        level >= 2 and {
            arc(7.4, -3.6, c.white), s.mirror(s.quad({ 0.2, 2.7 }, { 7.4, 0.14, -4.95 }, c.white)),
        },
        level >= 4 and s.move({ 0, 0, 6.3 }, arc(1.9, 0, c.white), 180),
        level == 5 and s.move({ 0, 0.15, -3 }, f.star(1.6), { -90, 0, 0 }),
    }
end

local function basket(level)
    local style = f.style(level)
    local width, board = 3 + level * 0.3, RING[3] - 1.1
    local trim = level == 1 and c.dark_wood or level == 5 and c.gold or style.accent
    local face = level == 1 and c.pale_wood or c.white
    local net = s.around(8, s.rod(0.04, { 0, 0, 0.8 }, { 0.3, -1.1, 0.35 }, c.white, { sides = 3 }))
    return {
        s.box({ 0.45, 6.4, 0.45 }, { 0, 0, -6.6 }, level == 1 and c.dark_wood or c.steel),
        level >= 3 and s.box({ 1.2, 2.6, 0.8 }, { 0, 0, -6.55 }, style.accent),
        s.box({ width, 2.6, 0.2 }, { 0, 5.1, board - 0.12 }, trim),
        s.panel({ width - 0.35, 2.25 }, { 0, 5.27, board }, face),
        s.panel({ 1.6, 1.2 }, { 0, 5.6, board + 0.02 }, c.red),
        s.panel({ 1.3, 0.9 }, { 0, 5.75, board + 0.04 }, face),
        s.torus({ 0.88, 0.1 }, RING, c.red, { rings = 3, sides = 10 }),
        level >= 2 and s.detail(s.move(RING, net)),
    }
end

-- Two nil to the home side, in lit digits.
local function scoreboard()
    local function lit(width, height, x, y, color)
        return s.glow(s.panel({ width, height }, { x, y, 0.12 }, color))
    end
    return s.move({ -5.6, 4.2, -6.85 }, {
        s.box({ 3.4, 2, 0.2 }, { 0, 0, 0 }, c.black),
        s.row(3, { 0, 0.55, 0 }, lit(0.8, 0.18, 0.9, 0.9, c.yellow)),
        lit(0.18, 0.6, 0.59, 1, c.yellow), lit(0.18, 0.6, 1.21, 0.4, c.yellow),
        s.row(2, { 0, 0.5, 0 }, lit(0.18, 0.18, 0, 0.9, c.white)),
        s.row(2, { 0, 1.1, 0 }, lit(0.8, 0.18, -0.9, 0.9, c.red)),
        s.row(2, { 0.62, 0, 0 }, lit(0.18, 1.2, -0.9, 0.4, c.red)),
    })
end

local function model(level)
    return { floor(level), basket(level), level >= 4 and scoreboard() }
end

return {
    id = 2013,
    name = "篮球场",
    description = "三步上篮，走了五步。",
    group = "exercises",
    cost = 200,
    earns = 8,
    seconds = { 9, 7 },
    gives = { mood = 8, health = 12 },
    footprint = { 18, 14 },
    flat = true,
    points = {
        shooter(0),
        shooter(-55),
        shooter(55),
        { act = { -6, 0, 4.5 }, facing = 0, action = "dribble" },
        { act = { 6, 0, 4.5 }, facing = 270, action = "dribble" },
        { act = { 0, 0, 5.5 }, facing = 0, action = "dribble" },
    },
    finish = "amber",
    model = model,
}
