-- The tables of the cards and their boxes, and the pictures that the code loads for them.
local art = require("lib.ui.art")
local card_art = require("lib.card_art")
local ids = require("lib.ids")

local CARDS, BOXES = "content/tables/cards.lua", "content/tables/card_boxes.lua"

-- A commoner card takes more chips for each level.
local RARITIES = {
    normal = { type = 0, chips = 2, top_level = 10 },
    rare = { type = 1, chips = 1, top_level = 10 },
    epic = { type = 2, chips = 1, top_level = 8 },
}
local ROOMS = {
    bedroom = "寝室", laundry = "洗衣房", washroom = "水房", canteen = "食堂", classroom = "教室",
    toilet = "卫生间", shop = "小卖部", parcels = "快递站", clinic = "医务室", gym = "体育馆",
    library = "图书馆",
}
local NEEDS = { clean = "清洁", satiety = "饱食", mood = "心情", health = "健康", study = "学识" }
-- Each of these is a target and its name.
local INCOMES = {
    fund = { "0", "教育基金" }, admission = { "1", "入学收入" },
    graduation = { "2", "毕业收入" }, offline = { "3", "离线收益" },
}
local ADVERTS = {
    car = { "4,1", "跑车赞助" }, lack_money = { "4,2", "缺钱时的赞助" },
    schoolmaster = { "4,3", "老校长的赞助" }, night = { "4,4", "跳过黑夜的奖励" },
}
local PRICES = {
    buildings = { "0", "建造楼宇" }, rooms = { "1", "开设房间" }, furniture = { "2,-1", "所有设施" },
}
local ICONS = {
    income = art.sprite(56, { { sprite = "Image/Common/money" } }),
    cost = art.icon("🏷️", 56), time = art.icon("⏱️", 56), speed = art.icon("👟", 56),
}

local function income_of(what)
    if type(what) == "string" then
        return INCOMES[what]
    elseif what.room then
        return { "5," .. ids.room_type[what.room], ROOMS[what.room] .. "收入" }
    elseif what.campus then
        return { "6," .. what.campus, require("tables.campuses")[what.campus].name .. "的收入" }
    end
    return ADVERTS[what.advert]
end

local function price_of(what)
    return PRICES[what]
        or { "2," .. ids.room_type[what.furniture], ROOMS[what.furniture] .. "设施" }
end

-- The card's attribute type, target, icon, and its effect in words.
local function effect_of(card)
    if card.restores then
        local room, need = table.unpack(card.restores)
        local words = ("%s带来更多%s"):format(ROOMS[room], NEEDS[need])
        return "0," .. ids.need[need], tostring(ids.room_type[room]), need, words
    elseif card.income then
        local target, name = table.unpack(income_of(card.income))
        return "1", target, "income", name .. "提高"
    elseif card.cheaper then
        local target, name = table.unpack(price_of(card.cheaper))
        return "2", target, "cost", name .. "更便宜"
    elseif card.offline_time then
        return "3", "0", "time", "离线收益的时长增加"
    end
    assert(card.speed, "it has no effect")
    return "4", "0", "speed", "学生走得更快"
end

local function card_row(card, id)
    local rarity = assert(RARITIES[card.rarity], "it has no rarity")
    local attribute, target, icon, effect = effect_of(card)
    return {
        id = id, name = card[1], des = card[2] .. "\n" .. effect,
        type = rarity.type, maxLv = rarity.top_level, chipFactor = rarity.chips,
        probWeight = card.weight or 10,
        attributeType = attribute, targetData = target, attributeIcon = icon,
        attributeBase = card.bonus[1], attributeAdd = card.bonus[2],
    }
end

local function box_row(box, id)
    return {
        id = id, type = id - 1, name = box.name, costCount = box.diamonds,
            costAdCount = box.adverts,
        totalCount = box.cards, xiYouCount = box.rare, shiShiCount = box.epic,
        time = box.waits or { box.a_day }, odds = box.odds,
    }
end

local function emit_cards(baker)
    local rows, needs = {}, {}
    for id, card in ipairs(require("tables.cards")) do
        local ok, row = pcall(card_row, card, id)
        if ok then
            rows[#rows + 1] = row
            baker.emit("Image/Card/CardIcon/" .. id, card_art.picture(table.unpack(card.art)),
                CARDS)
        else
            baker.complain(CARDS, "card %d: %s", id, row)
        end
        -- The game adds all of a room's cards to the need that the first of them names.
        local room, need = table.unpack(card.restores or {})
        if room then
            needs[room] = needs[room] or need
            if needs[room] ~= need then
                baker.complain(CARDS, "card %d: the cards of one room must restore one need", id)
            end
        end
    end
    baker.emit("Config/cardConfig", rows, CARDS)
end

return function(baker)
    emit_cards(baker)
    local boxes = {}
    for id, box in ipairs(require("tables.card_boxes")) do
        boxes[id] = box_row(box, id)
    end
    baker.emit("Config/cardBoxConfig", boxes, BOXES)

    for index, rarity in ipairs(card_art.RARITIES) do
        baker.emit("Image/Card/CardBg/" .. index - 1, card_art.ground(rarity), CARDS)
    end
    for name, sprite in pairs(ICONS) do
        baker.emit("Image/Card/AttributeIcon/" .. name, sprite, CARDS)
    end
    for need in pairs(NEEDS) do
        local sprite = art.sprite(56, { { sprite = "Image/property/" .. ids.need[need] } })
        baker.emit("Image/Card/AttributeIcon/" .. need, sprite, CARDS)
    end
end
