local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local motion = require("lib.motion")
local schoolroom = require("lib.schoolroom")

local function record(label)
    return {
        s.disc(0.58, { 0, 0, 0 }, c.black, { sides = 10 }),
        s.disc(0.22, { 0, 0.02, 0 }, label, { sides = 6 }),
        s.detail(s.quad({ 0.26, 0.07 }, { 0.4, 0.02, 0 }, c.grey)),
    }
end

local function turntable(level)
    return {
        s.box({ 1.4, 0.2, 1.4 }, { 0, 0, 0 }, level == 1 and c.dark_wood or c.steel),
        s.detail(s.rod(0.04, { 0.58, 0.32, -0.58 }, { 0.35, 0.3, 0.2 }, c.white)),
    }
end

local function model(level)
    local style = f.style(level)
    local horn = s.lathe({ { 0.08, 0 }, { 0.2, 0.8 }, { 0.75, 1.4 }, { 0, 0.9 } },
        { 0, 0.2, -0.6 }, c.brass, { rotation = { 30, 0, 0 } })
    local mixer = {
        s.box({ 1, 0.26, 1.3 }, { 0, 0, 0 }, c.charcoal),
        s.detail(s.row(3, { 0.28, 0, 0 }, function(index)
            return s.quad({ 0.16, 0.3 * index }, { 0, 0.28, 0 }, f.cheerful(index), { glow = true })
        end)),
    }
    local meter = s.row(9, { 0.44, 0, 0 }, function(index)
        return s.panel({ 0.32, 0.4 + index * 5 % 4 * 0.28 }, { 0, 0.35, 0.95 }, f.cheerful(index))
    end)
    local mirror_ball = {
        s.rod(0.05, { 0, 0, -0.7 }, { 0, 2.6, -0.7 }, style.metal),
        s.sphere(0.6, { 0, 2.9, -0.5 }, c.light_grey, { smooth = false, rings = 5 }),
    }
    return {
        level <= 2 and f.table(level, 4.6, 2) or {
            f.counter(level, 4.6, 2, 1),
            s.panel({ 4.1, 1.45 }, { 0, 0.28, 0.94 }, c.black),
            s.glow(s.move({ 0, 0, 0.02 }, meter)),
        },
        s.move({ 0, f.TOP, 0 }, {
            s.move({ -1.3, 0, 0.25 }, { turntable(level), level == 1 and horn }),
            s.move({ 1.3, 0, 0.25 }, level == 1 and f.book_pile(3) or {
                turntable(level), s.move({ 0, 0.22, 0 }, record(c.yellow)),
            }),
            level >= 2 and s.move({ 0, 0, 0.25 }, mixer),
            level >= 3 and s.mirror(s.move({ 1.8, 0.2, -0.65 },
                schoolroom.speaker(level * 0.4, level == 3 and style.accent or style.shell))),
            level == 5 and mirror_ball,
        }),
    }, {
        moving = {
            part = record(c.red), at = { -1.3, f.TOP + 0.22, 0.25 }, always = true, seconds = 1.2,
            track = motion.spin(1.2, { 0, 360, 0 }),
        },
    }
end

return {
    id = 1062,
    name = "打碟台",
    description = "校歌混音版，校长听了都点头。",
    cost = 140,
    gives = { mood = 1 },
    improves = { "music_desk" },
    footprint = { 4.6, 2 },
    model = model,
}
