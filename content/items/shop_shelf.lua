local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local goods = require("lib.goods")

local STOCK = { { "carton", 5 }, { "bag", 6 }, { "bottle", 8 } }

local function model(level)
    local style = f.style(level)
    -- No higher, or a free-standing one would hide the shoppers behind it.
    local tiers = math.min(level + 1, #STOCK)
    local height = tiers * 0.95 + 0.2
    local side = { { -0.85, 0 }, { 0.85, 0 }, { 0.85, height }, { 0.2, height }, { -0.85, 0.6 } }
    local parts = {
        s.box({ 4.7, height, 0.2 }, { 0, 0, -0.75 }, style.soft),
        s.mirror(s.cutout(side, 0.16, { 2.4, 0, 0 }, style.frame, { rotation = 90 })),
        level >= 3 and s.box({ level - 1, 0.55, 0.3 }, { 0, height, -0.7 }, style.accent),
        level >= 3 and s.detail(s.move({ 0, height + 0.28, -0.53 },
            s.row(level - 2, { 0.7, 0, 0 }, f.star(0.24, level == 5 and c.gold or c.white)))),
    }
    -- Each tier stands back from the one below, so that all of them show from above.
    for tier = 1, tiers do
        local y, depth = tier * 0.95 - 0.6, 1.75 - tier * 0.27
        local kind, count = table.unpack(STOCK[tier])
        table.insert(parts, {
            s.box({ 4.7, 0.16, depth }, { 0, y - 0.16, depth / 2 - 0.65 }, style.top),
            level >= 4 and s.panel({ 4.7, 0.22 }, { 0, y - 0.2, depth - 0.63 },
                level == 5 and style.metal or style.accent),
            s.move({ 0, y, depth - 0.75 }, goods.row(kind, count, 4.4, tier * 3 + level)),
        })
    end
    return parts
end

return {
    id = 1042,
    name = "零食货架",
    description = "辣条永远放在最顺手的那一层。",
    group = "goods",
    cost = 60,
    earns = 1.2,
    seconds = { 3, 2 },
    gives = { satiety = 3, mood = 6 },
    footprint = { 5, 1.8 },
    points = {
        { act = { -1.2, 0, 1.7 }, facing = 180, action = "browse" },
        { act = { 1.2, 0, 1.7 }, facing = 180, action = "browse" },
    },
    finish = "jade",
    model = model,
}
