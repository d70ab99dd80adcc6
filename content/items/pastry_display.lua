local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")

-- Baskets with buns in the top one, or under a lid.
local function tower(tiers, band, lidded)
    local height = tiers * 0.5
    return {
        s.cylinder({ 0.72, height }, { 0, 0, 0 }, c.pale_wood),
        s.detail(s.row(tiers, { 0, 0.5, 0 },
            s.lathe({ { 0.75, 0 }, { 0.75, 0.12 } }, { 0, height / 2 + 0.12, 0 }, band))),
        lidded and s.cone({ 0.8, 0.45 }, { 0, height, 0 }, c.wood)
            or s.detail(s.around(3, food.lump(0.3, { 0.34, height, 0 }, c.white))),
    }
end

local function longevity_peach()
    return {
        s.lathe({ { 0.3, 0 }, { 0.62, 0.4 }, { 0.45, 0.85 } }, { 0, 0, 0 }, c.white),
        s.cone({ 0.45, 0.45 }, { 0, 0.85, 0 }, c.rose),
    }
end

local function model(level)
    local band = level == 5 and c.wine or c.brown
    local tiers = { level, level + 1, level - 1 }
    local top = f.TOP + tiers[2] * 0.5
    return {
        food.range(level, 5, 1.8),
        s.move({ 0, f.TOP, 0 }, s.row(3, { 1.62, 0, 0 }, function(index)
            return tiers[index] > 0 and tower(tiers[index], band, index == 2 and level < 5) or {}
        end)),
        level == 5 and s.move({ 0, top, 0 }, longevity_peach()),
    }
end

return {
    id = 2022,
    name = "蒸笼塔",
    description = "一层一层，全是早起的理由。",
    cost = 60,
    gives = { study = { 1, 2 } },
    improves = { "pastry_desk" },
    footprint = { 5, 1.8 },
    finish = "blossom",
    model = model,
}
