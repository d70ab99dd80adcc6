local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local fixtures = require("lib.fixtures")
local food = require("lib.food")

local function model(level)
    local style = f.style(level)
    local count = ({ 2, 3, 4, 5, 5 })[level]
    local pitch = 4.6 / count
    local cloth = s.row(count, { pitch, 0, 0 }, function(index)
        local color = level >= 3 and index % 2 == 0 and style.soft or style.accent
        return {
            s.panel({ pitch - 0.08, 1.7 }, { 0, 4.4, 0.1 }, color),
            level >= 2 and s.panel({ pitch - 0.08, 0.2 }, { 0, 4.55, 0.12 },
                level == 5 and c.gold or c.white),
        }
    end)
    return {
        s.move({ 0, 0, -0.3 }, fixtures.window(2.8, 6)),
        cloth,
        s.rod(0.09, { -2.5, 6.15, 0.1 }, { 2.5, 6.15, 0.1 }, style.metal),
        level >= 4 and s.move({ 0, 4.9, 0.14 }, food.emblem(c.gold), 0, 0.95),
        -- Herbs on the sill.
        level >= 3 and s.move({ 0, 2.84, -0.05 },
            s.row(level - 2, { 1.2, 0, 0 }, f.pot_plant(c.terracotta)), 0, 0.85),
    }
end

return {
    id = 2030,
    name = "半帘",
    description = "挡油烟，不挡香味。",
    cost = 30,
    gives = { mood = { 0.3, 0.7 } },
    improves = { "desks" },
    footprint = { 5, 0.6 },
    hung = { 2.6, 6.3 },
    finish = "scholar",
    model = model,
}
