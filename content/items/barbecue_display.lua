local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local barbecue = require("lib.cookery.barbecue")
local food = require("lib.food")
local goods = require("lib.goods")
local motion = require("lib.motion")
local produce = require("lib.cookery.produce")

local SPIT = 2.7
local SECONDS_A_TURN = 6

-- The roast, about the axis of its spit.
local function lamb(level)
    local size = 0.75 + level * 0.06
    return {
        s.rod(0.07, { -2.5, 0, 0 }, { 2.5, 0, 0 }, c.steel),
        s.rod(0.07, { 2.45, 0, 0 }, { 2.45, 0.6, 0 }, c.charcoal),
        s.group({ scale = size, solid = true }, {
            s.sphere({ 1.3, 0.7, 0.65 }, { -0.2, 0, 0 }, barbecue.ROAST),
            produce.ball({ 0.55, 0.4, 0.36 }, { 1.35, 0.15, 0 }, food.CRUST),
            s.mirror(s.cone({ 0.14, 0.5 }, { 1.15, 0.35, 0.2 }, c.cream, { sides = 4 }), "z"),
            s.move({ -0.2, 0, 0 }, s.mirror({
                s.rod(0.2, { 0.6, -0.3, 0.3 }, { 1, -0.85, 0.35 }, food.CRUST),
                s.rod(0.1, { 1, -0.85, 0.35 }, { 1.25, -1.15, 0.35 }, c.white),
            }, "xz")),
        }),
    }
end

local function model(level)
    local style = f.style(level)
    local hearth = ({ c.stone, c.brick, style.accent, style.frame, style.frame })[level]
    local post = level <= 2 and c.trunk or style.metal
    local height = level >= 4 and 5.2 or SPIT + 0.2
    local flames = s.row(5, { 0.7, 0, 0 }, function(index)
        return s.cone({ 0.3, 0.55 + index % 2 * 0.35 }, { 0, 0.9, 0 },
            index % 2 == 0 and c.yellow or c.flame, { sides = 4, glow = true })
    end)
    return {
        s.box({ 4.8, 0.9, 1.8 }, { 0, 0, 0 }, hearth, { round = 0.3 }),
        s.move({ 0, 0.9, 0 }, barbecue.coals(3.9, 1.2)),
        flames,
        s.mirror(s.box({ 0.24, height, 0.3 }, { 2.2, 0, 0 }, post)),
        level >= 3 and s.panel({ 4.2, 0.2 }, { 0, 0.5, 0.92 }, level == 5 and c.gold or c.white),
        level >= 4 and s.move({ 0, 5.7, -0.8 }, goods.awning(5, 1.5, style.accent)),
        level == 5 and s.mirror(s.move({ 2.1, 4.8, 0.6 }, barbecue.lantern())),
    }, {
        moving = {
            part = lamb(level), at = { 0, SPIT, 0 }, seconds = SECONDS_A_TURN, always = true,
            track = motion.spin(SECONDS_A_TURN, { 360, 0, 0 }),
        },
    }
end

return {
    id = 2026,
    name = "烤全羊架",
    description = "镇室之宝，每天都莫名其妙瘦一圈。",
    cost = 115,
    gives = { study = { 1, 2 } },
    improves = { "barbecue_desk" },
    footprint = { 5, 1.8 },
    finish = "amber",
    model = model,
}
