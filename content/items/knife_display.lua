local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local benches = require("lib.cookery.benches")
local knife = require("lib.cookery.knife")
local produce = require("lib.cookery.produce")

local function model(level)
    local style = f.style(level)
    local width, height = math.min(2.6 + level * 0.6, 5), level <= 2 and 2.3 or 2.6
    local count = level + 2
    local blades = s.row(count, { (width - 0.6) / count, 0, 0 }, function(index)
        return knife.blade(index, level == 1 and c.steel or c.white, level == 5 and c.gold
            or c.black)
    end)
    local ground = level == 1 and c.dark_wood or style.accent
    local champion = s.move({ 0, 0, 0 }, knife.blade(1, c.gold, c.wine), { 0, 0, 90 }, 1.7)
    return {
        level == 1 and f.table(level, 5, 1.8) or f.counter(level, 5, 1.8, 3),
        s.box({ width, height, 0.2 }, { 0, f.TOP, -0.8 }, style.frame),
        s.panel({ width - 0.3, height - 0.3 }, { 0, f.TOP + 0.15, -0.68 }, ground),
        s.move({ -0.1, f.TOP + height - 0.8, -0.64 }, blades),
        benches.on_top(-1.3, 0.3, knife.cutting(1, 1), 0, 0.75),
        level >= 2 and benches.on_top(1.8, 0.3, knife.holder(c.wood)),
        level >= 4 and benches.on_top(0.4, 0.35, produce.fish(c.blue)),
        level == 5 and s.move({ -0.4, f.TOP + height + 0.25, -0.66 }, champion),
    }
end

return {
    id = 2023,
    name = "刀具架",
    description = "每把刀都有名字，最大的叫“小可爱”。",
    cost = 70,
    gives = { study = { 1, 2 } },
    improves = { "knife_desk" },
    footprint = { 5, 1.8 },
    finish = "scholar",
    model = model,
}
