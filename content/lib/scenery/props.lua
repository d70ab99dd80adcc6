-- Everything that a campus's file can place by name. `size` is the ground it takes, unless the
-- placement gives one; `model(theme, size)` makes it. People walk round one that `blocks`.
-- An `effect` plays at a height above it, and a `spinning` part turns by `degrees` in `seconds`.
local c = require("lib.palette")
local landmarks, plants = require("lib.scenery.landmarks"), require("lib.scenery.plants")
local street, town = require("lib.scenery.street"), require("lib.scenery.town")

-- `make` is given the further arguments, or the theme when there are none.
local function prop(width, depth, make, ...)
    local arguments = table.pack(...)
    local function model(theme)
        if arguments.n == 0 then
            return make(theme)
        end
        return make(table.unpack(arguments))
    end
    return { size = { width, depth }, model = model }
end

local function with(extras, record)
    for key, value in pairs(extras) do
        record[key] = value
    end
    return record
end

local function obstacle(...)
    return with({ blocks = true }, prop(...))
end

local function parked_car(livery)
    local material = "Material/Car/" .. livery
    return { size = { 5, 9 }, shared_model = "Models/Vehicles/Car", material = material }
end

local SAILS = {
    model = town.windmill_sails, at = { 0, 14, 4.8 }, seconds = 14, degrees = { 0, 0, 360 },
}
local DUCKS = { model = landmarks.ducks, at = { 1, 0.1, 0 }, seconds = 30, degrees = { 0, 360, 0 } }

local function sized(model, blocks)
    return { model = model, blocks = blocks }
end

return {
    oak = prop(5, 5, plants.broadleaf, c.leaf),
    lime_tree = prop(5, 5, plants.broadleaf, c.mix(c.leaf, c.lime, 0.6)),
    cherry = prop(5, 5, plants.broadleaf, c.tint(c.pink, 0.1)),
    maple = prop(5, 5, plants.broadleaf, c.mix(c.orange, c.coral, 0.4)),
    ginkgo = prop(5, 5, plants.broadleaf, c.mix(c.yellow, c.orange, 0.15)),
    apple_tree = prop(4, 4, plants.fruit_tree, c.leaf, c.red),
    orange_tree = prop(4, 4, plants.fruit_tree, c.dark_leaf, c.orange),
    pine = prop(5, 5, plants.pine, c.dark_leaf),
    poplar = prop(3, 3, plants.poplar, c.mix(c.leaf, c.dark_leaf, 0.5)),
    bush = prop(3, 3, plants.bush, c.leaf, false),
    rose_bush = prop(3, 3, plants.bush, c.dark_leaf, c.pink),
    daisies = prop(2, 2, plants.wildflowers, c.yellow),
    poppies = prop(2, 2, plants.wildflowers, c.coral),
    rocks = prop(3, 3, plants.rocks),
    hedge = sized(function(_, size) return plants.hedge(size[1]) end),
    flower_bed = sized(function(_, size) return plants.flower_bed(size[1], size[2]) end, true),
    cabbages = sized(function(_, size) return plants.vegetable_bed(size[1], c.lime) end),
    pumpkins = sized(function(_, size) return plants.vegetable_bed(size[1], c.orange) end),
    tomatoes = sized(function(_, size) return plants.vegetable_bed(size[1], c.red) end),

    lamp = with({ blocks = true, effect = { template = "Prefabs/FX/LightPool", y = 0.3 } },
        prop(0.8, 0.8, function(theme) return street.lamp(theme.railing) end)),
    bench = obstacle(5, 2, street.bench, c.wood),
    bins = obstacle(3, 1.4, street.bins),
    notice_board = obstacle(7, 1, function(theme) return street.notice_board(theme.roof) end),
    red_parasol = obstacle(6, 6, street.parasol_table, c.coral),
    green_parasol = obstacle(6, 6, street.parasol_table, c.teal),
    red_bicycle = prop(1, 5, street.bicycle, c.red),
    blue_bicycle = prop(1, 5, street.bicycle, c.blue),
    flag = obstacle(2, 2, function(theme) return street.flag(theme.flag) end),
    fence = prop(street.FENCE_BAY, 1.4, street.fence),
    bus_shelter = prop(11, 4, function(theme) return street.bus_shelter(theme.roof) end),
    bunting = sized(function(_, size) return street.bunting(size[1]) end),
    barrels = obstacle(5, 3, street.barrels),
    red_stall = obstacle(8, 4, street.market_stall, c.red),
    green_stall = obstacle(8, 4, street.market_stall, c.green),

    fountain = with({ effect = { template = "Prefabs/FX/Fountain", y = 7.4 } },
        obstacle(13, 13, landmarks.fountain)),
    cake_fountain = obstacle(13, 13, landmarks.cake_fountain),
    statue = obstacle(6, 6, landmarks.statue),
    running_track = prop(70, 32, landmarks.running_track),
    basketball_court = prop(40, 24, landmarks.basketball_court),
    pond = with({ spinning = DUCKS }, prop(44, 26, landmarks.pond)),
    gazebo = prop(12, 12, landmarks.gazebo),
    greenhouse = prop(19, 12, landmarks.greenhouse),
    pizza_oven = with({ effect = { template = "Prefabs/FX/Steam", y = 6.6 } },
        obstacle(6.4, 6.4, landmarks.pizza_oven)),

    taxi = parked_car(3),
    family_car = parked_car(2),
    beach_car = parked_car(4),
    red_cottage = prop(20, 16, town.cottage, c.cream, c.coral),
    blue_cottage = prop(20, 16, town.cottage, c.white, c.blue),
    tiled_cottage = prop(20, 16, town.cottage, c.butter, c.terracotta),
    peach_house = prop(19, 17, town.town_house, c.peach, c.wine),
    mint_house = prop(19, 17, town.town_house, c.tint(c.mint), c.teal),
    bakery = prop(21, 18, town.store, c.butter, c.rose),
    grocery = prop(21, 18, town.store, c.white, c.green),
    windmill = with({ spinning = SAILS }, prop(14, 14, town.windmill, c.brick)),
    wheat_field = prop(31, 25, town.field, c.yellow),
    green_field = prop(31, 25, town.field, c.leaf),
    lavender_field = prop(31, 25, town.field, c.mix(c.lilac, c.purple, 0.4)),
}
