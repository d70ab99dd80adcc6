-- How an item's first-level figures grow with its level. The pace of the whole game is tuned here;
-- an item's own file only says how it compares with the others (docs/balance.md).
local economy = {}

-- Multiples of the first level's figure, one for each level.
local COST = { 1, 6, 50, 90, 135 }
local EARNINGS = { 1, 2, 3.2, 6, 10 }
local GAINS = { 1, 1.25, 1.5, 1.75, 2 }
local CONSTANT = { 1, 1, 1, 1, 1 }

economy.TOP_LEVEL = #COST

local function tenths(value)
    return math.floor(value * 10 + 0.5) / 10
end

-- A figure is a number, which follows the curve, or { first, last }, which moves in even steps.
local function at_level(figure, curve, level)
    if type(figure) == "table" then
        return tenths(figure[1] + (figure[2] - figure[1]) * (level - 1) / (#curve - 1))
    end
    return tenths((figure or 0) * curve[level])
end

-- An item's cost, earnings, seconds and gains (by need) at a level.
function economy.level(item, level)
    local gives = {}
    for need, figure in pairs(item.gives or {}) do
        gives[need] = at_level(figure, GAINS, level)
    end
    return {
        cost = at_level(item.cost, COST, level),
        earns = at_level(item.earns, EARNINGS, level),
        seconds = at_level(item.seconds, CONSTANT, level),
        gives = gives,
    }
end

return economy
