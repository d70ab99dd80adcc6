local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")

local function bust(color)
    return {
        s.cylinder({ 0.36, 0.25 }, { 0, 0, 0 }, color, { top = 0.2, sides = 6 }),
        s.box({ 0.5, 0.5, 0.4 }, { 0, 0.25, 0 }, color, { taper = { 2.1, 1.2 } }),
        s.sphere({ 0.36, 0.45, 0.38 }, { 0, 1.15, 0 }, color, { sides = 6 }),
        s.dome({ 0.43, 0.4, 0.43 }, { 0, 1.28, -0.04 }, c.shade(color, 0.12), { sides = 6 }),
        s.detail(s.box({ 0.12, 0.22, 0.2 }, { 0, 1, 0.36 }, color, { taper = 0.4 })),
    }
end

local function vase()
    return {
        s.lathe({ { 0.2, 0 }, { 0.38, 0.4 }, { 0.15, 0.85 } }, { 0, 0, 0 }, c.blue, { sides = 6 }),
        s.detail(s.row(3, { 0.36, 0, 0.03 }, function(index)
            local y = index == 2 and 1.45 or 1.1
            return {
                f.dial(0.27, { 0, y, 0.1 }, c.yellow), f.dial(0.12, { 0, y, 0.12 }, c.walnut, 5),
            }
        end)),
        s.detail(s.rod(0.05, { 0, 0.8, 0 }, { 0, 1.4, 0 }, c.leaf)),
    }
end

local function model(level)
    local style = f.style(level)
    local cloth = level == 1 and c.white or style.accent
    local drape = { { -1.1, 0 }, { -0.9, -0.7 }, { 0.2, -1.3 }, { 1.1, -0.5 }, { 1.1, 0 } }
    return {
        f.table(level, 3.4, 1.6),
        s.move({ 0, f.TOP + 0.02, 0 }, {
            s.quad({ 2.2, 1.64 }, { 0, 0, 0 }, cloth),
            s.cutout(drape, 0, { 0, 0, 0.82 }, cloth),
            s.move({ 0, 0, 0.3 }, food.fruit(0.34, c.red)),
            level >= 2 and s.move({ -0.55, 0, 0.45 }, food.fruit(0.22, c.orange)),
            s.move({ 1.15, 0, 0 }, level >= 3 and bust(level == 5 and c.gold or c.white)
                or s.cone({ 0.4, 1 }, { 0, 0, 0 }, c.white), 0, level >= 4 and 1.25 or 1),
            level >= 2 and s.move({ -1.2, 0, -0.1 },
                level >= 4 and vase() or f.bottle(c.dark_green), 0, level >= 4 and 1 or 1.5),
        }),
    }
end

return {
    id = 1017,
    name = "静物台",
    description = "这个苹果已经被画了三个学期。",
    cost = 165,
    gives = { study = { 5, 8 } },
    footprint = { 3.4, 1.6 },
    points = {
        { role = "teacher", act = { 0, 0, -1.6 }, facing = 0, action = "sketch" },
    },
    finish = "blossom",
    model = model,
}
