-- Refuses configuration tables that lack a row the code asks for, or whose cards break a price.
local files = require("baker.files")
local ids = require("lib.ids")

local function range(first, last, numbers)
    numbers = numbers or {}
    for number = first, last do
        numbers[#numbers + 1] = number
    end
    return numbers
end

local REQUIRED_IDS = {
    actionConfig = { 1, 37, 114 },
    buildingConfig = range(0, 12),
    itemConfig = range(2001, 2031, range(1001, 1071)),
    mapConfig = { 1, 2 },
    roomConfig = range(1, 25),
    schedule = { 1, 2 },
    taskConfig = { 1, 2 },
    tipsConfig = range(0, 4),
}
local COST_CARD = "2"

local function check_ids(baker, name, required)
    local path = "Config/" .. name
    local present = {}
    for _, row in ipairs(baker.resources[path]) do
        if present[row.id] then
            baker.complain(baker.sources[path], "the id %d is used twice", row.id)
        end
        present[row.id] = true
    end
    for _, id in ipairs(required) do
        if not present[id] then
            baker.complain(baker.sources[path], "nothing has the id %d", id)
        end
    end
end

-- The names of the five needs and of income, whose keys the code counts from the first.
local NAMES_OF_NEEDS = { 14, 19 }

-- The ids of the "text_" keys that the code names.
local function text_ids()
    local numbers = range(NAMES_OF_NEEDS[1], NAMES_OF_NEEDS[2])
    for _, path in ipairs(files.list("src", "cpp")) do
        local file <close> = assert(io.open(path))
        for id in file:read("a"):gmatch('"text_(%d+)"') do
            numbers[#numbers + 1] = tonumber(id)
        end
    end
    return numbers
end

local function check_bubbles(baker)
    local path = "Config/dialogBubbleConfig"
    local has_default = {}
    for _, row in ipairs(baker.resources[path]) do
        has_default[row.id] = has_default[row.id] or row.roomType < 0
    end
    for name, id in pairs(ids.bubble) do
        if not has_default[id] then
            baker.complain(baker.sources[path], "%s has no lines for anywhere", name)
        end
    end
end

local function largest_bonus(card)
    if card.attributeAdd <= 0 then
        return card.attributeBase
    end
    local has_top_level = card.maxLv > 0
    return has_top_level and card.attributeBase + card.attributeAdd * (card.maxLv - 1) or math.huge
end

local function check_cards(baker)
    local path = "Config/cardConfig"
    for _, card in ipairs(baker.resources[path]) do
        if (card.chipFactor or 0) < 1 then
            baker.complain(baker.sources[path], "card %d needs a chipFactor of 1 or more", card.id)
        end
        if card.attributeType == COST_CARD and largest_bonus(card) >= 1 then
            baker.complain(baker.sources[path], "card %d can bring a price to nothing", card.id)
        end
    end
end

return function(baker)
    for name, required in pairs(REQUIRED_IDS) do
        check_ids(baker, name, required)
    end
    check_ids(baker, "textConfig", text_ids())
    check_bubbles(baker)
    check_cards(baker)
end
