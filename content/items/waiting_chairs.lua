local s, f = require("lib.shapes"), require("lib.furniture")
local medical = require("lib.medical")

local function model(level)
    local style = f.style(level)
    local function seat(index)
        local color = level == 1 and style.top or index == 2 and style.soft or style.accent
        local thickness = level >= 3 and 0.35 or 0.18
        local shape = level >= 4 and s.cushion or s.box
        return {
            shape({ 1.75, thickness, 1.35 }, { 0, f.SEAT - thickness, 0.05 }, color),
            s.box({ 1.75, 0.7 + level * 0.12, thickness * 0.7 }, { 0, 1.2, -0.65 }, color, {
                taper = { 0.85, 1 }, rotation = { -6, 0, 0 },
            }),
            s.detail(s.rod(0.1, { 0, 0.7, -0.72 }, { 0, 1.4, -0.76 }, style.metal)),
        }
    end
    local arm = s.box({ 0.18, 0.6, 1.1 }, { 0, 1, 0 }, level == 3 and style.frame or style.metal)
    return {
        s.box({ 5.9, 0.2, 1.2 }, { 0, 0.65, -0.1 }, style.frame),
        s.mirror(s.box({ 0.25, 0.65, 1.3 }, { 2.5, 0, 0 }, style.frame, { taper = { 1, 0.6 } })),
        s.row(3, { 2, 0, 0 }, seat),
        level >= 3 and s.detail(s.row(4, { 1.96, 0, 0 }, arm)),
        level >= 4 and s.detail(s.row(3, { 2, 0, 0 }, s.move({ 0, 1.9, -0.56 },
            level == 5 and f.star(0.32) or medical.cross(0.3), { -6, 0, 0 }))),
    }
end

return {
    id = 1047,
    name = "候诊椅",
    description = "等着等着，病好像就好了一半。",
    cost = 50,
    earns = 1.2,
    footprint = { 6, 1.6 },
    points = {
        { act = { -2, 0, 0 }, facing = 0, walk = { -2, 1.7 }, action = { "sit", "sit_restless" } },
        { act = { 0, 0, 0 }, facing = 0, walk = { 0, 1.7 }, action = "phone" },
        { act = { 2, 0, 0 }, facing = 0, walk = { 2, 1.7 }, action = { "sit", "sit_restless" } },
    },
    finish = "blossom",
    model = model,
}
