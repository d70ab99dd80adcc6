local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")
local produce = require("lib.cookery.produce")

local SPICES = { c.red, c.yellow, c.dark_green, c.orange, c.walnut, c.wine }

-- A pickling crock with a red label.
local function crock()
    local profile = { { 0.35, 0 }, { 0.58, 0.55 }, { 0.3, 1 }, { 0, 1.15 } }
    return {
        s.lathe(profile, { 0, 0, 0 }, c.walnut, { sides = 6 }),
        s.detail(f.dial(0.24, { 0, 0.55, 0.59 }, c.red, 4)),
    }
end

local function model(level)
    local style = f.style(level)
    local boards = ({ 2, 3, 3, 4, 4 })[level]
    local height = boards * 1.25
    local function stock(board)
        local count = math.min(level + 2, 5)
        return s.row(board == 1 and 3 or count, { board == 1 and 1.3 or 0.8, 0, 0 }, function(index)
            local spice = SPICES[(index + board * 2) % #SPICES + 1]
            return board == 1 and s.move({ 0, 0, 0 }, crock(), 0, 0.9)
                or board == 2 and produce.bowl(c.white, spice)
                or s.move({ 0, 0, 0.2 }, board == 3 and food.jar(spice) or f.bottle(spice), 0, 1.2)
        end)
    end
    return {
        f.shelves(level, { 4.4, height, 1.5 }, boards, stock),
        level >= 3 and s.mirror(s.move({ 2.25, height, 0.85 }, produce.string(level + 1, c.red))),
        level == 5 and s.box({ 5, 0.7, 1.8 }, { 0, height + 0.18, 0 }, style.accent, {
            taper = { 0.7, 0.2 },
        }),
    }
end

return {
    id = 2024,
    name = "调料柜",
    description = "酸甜苦辣，比期末成绩还丰富。",
    cost = 85,
    gives = { study = { 1, 2 } },
    improves = { "stir_fry_desk" },
    footprint = { 5, 1.8 },
    finish = "lacquer",
    model = model,
}
