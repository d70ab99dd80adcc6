local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local BERTHS = { 1.1, 4.3 }

local function berth(level, y)
    local style = f.style(level)
    local board = s.box({ 2.6, 0.5 + level * 0.14, 0.16 }, { 0, y - 0.2, -2.75 }, style.frame)
    return {
        s.box({ 2.9, 0.3, 5.7 }, { 0, y - 0.6, 0 }, style.frame),
        s.box({ 2.6, 0.3, 5.3 }, { 0, y - 0.3, 0 }, level == 1 and c.cream or c.white),
        s.box({ 2.72, 0.36, 3.3 }, { 0, y - 0.28, 1.05 }, level == 1 and c.grey or style.accent),
        s.detail({
            s.box({ 1.7, 0.28, 1 }, { 0, y, -1.95 }, style.soft, { bevel = 0.12 }),
            s.box({ 2.76, 0.4, 0.55 }, { 0, y - 0.28, -0.5 }, style.soft),
            level >= 2 and board,
            level == 3 and s.row(3, { 0, 0, 0.8 },
                s.quad({ 2.72, 0.25 }, { 0, y + 0.1, 1.3 }, c.white)),
            level == 4 and s.mirror(s.row(2, { 0, 0, 1.2 },
                s.disc(0.3, { 0.6, y + 0.1, 1.3 }, c.white, { sides = 6 }))),
            level == 5 and s.move({ 0, y + 0.1, 1.3 }, f.star(0.85), { -90, 0, 0 }),
        }),
    }
end

local function ladder(color)
    return s.detail({
        s.mirror(s.rod(0.08, { 0.45, 0, 0 }, { 0.45, 4.7, 0 }, color)),
        s.row(3, { 0, 0.95, 0 }, s.rod(0.07, { -0.45, 2.4, 0 }, { 0.45, 2.4, 0 }, color)),
    })
end

local function model(level)
    local style = f.style(level)
    local trim = level >= 3 and style.metal or style.frame
    local post = s.rod(0.2, { 1.32, 0, 2.72 }, { 1.32, 5.1, 2.72 }, style.frame)
    local finial = s.cone({ 0.28, 0.55 }, { 1.32, 5.1, 2.72 }, style.metal, { sides = 4 })
    return {
        s.mirror(post, "xz"),
        berth(level, BERTHS[1]),
        berth(level, BERTHS[2]),
        s.move({ 0.55, 0, 2.9 }, ladder(trim)),
        s.detail({
            s.mirror(s.rod(0.09, { 1.36, 4.85, -2.7 }, { 1.36, 4.85, 2.7 }, trim)),
            level >= 3 and s.box({ 2.7, 0.5, 3.6 }, { 0, 0, 0.4 }, style.soft),
            level >= 4 and s.mirror(finial, "xz"),
            level >= 4 and s.glow(s.box({ 0.5, 0.35, 0.35 }, { -0.8, 5.15, -2.6 }, c.lamp)),
        }),
    }
end

return {
    id = 1001,
    name = "双层床",
    description = "上铺离梦想近，下铺离门口近。每张床多收两名学生。",
    cost = 100,
    earns = 8,
    gives = { mood = 10, health = 14 },
    footprint = { 3, 5.8 },
    points = {
        { act = { 0, 1.1, 0 }, facing = 0, walk = { 0.8, 3.8 }, action = "sleep" },
        { act = { 0, 4.3, 0 }, facing = 0, walk = { -0.8, 3.8 }, action = "sleep" },
    },
    model = model,
}
