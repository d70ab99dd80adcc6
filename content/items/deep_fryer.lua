local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")

local function vat()
    return {
        s.box({ 1.2, 0.25, 1.4 }, { 0, 0, 0 }, c.dark_grey),
        s.quad({ 1, 1.2 }, { 0, 0.27, 0 }, "#F2B233"),
        s.detail({
            s.row(2, { 0.4, 0, 0.35 }, s.box({ 0.3, 0.12, 0.5 }, { 0, 0.27, 0 }, "#C4742E")),
            s.rod(0.08, { 0, 0.3, 0.55 }, { 0, 0.55, 1 }, c.red),
        }),
    }
end

local function chips()
    return s.detail({
        s.box({ 0.5, 0.6, 0.35 }, { 0, 0, 0 }, c.red, { taper = 1.3 }),
        s.row(4, { 0.15, 0, 0 }, function(index)
            return s.panel({ 0.11, 0.4 + index % 2 * 0.14 }, { 0, 0.55, 0.1 }, c.yellow, {
                rotation = { 0, 0, 15 - index * 6 },
            })
        end),
    })
end

local function drumstick()
    return s.detail({
        s.sphere({ 0.3, 0.42, 0.3 }, { 0, 0.4, 0 }, food.CRUST, { sides = 5, rings = 3 }),
        s.rod(0.08, { 0, 0.7, 0 }, { 0, 1.15, 0 }, c.white),
        s.box({ 0.28, 0.15, 0.15 }, { 0, 1.1, 0 }, c.white),
    })
end

local function model(level)
    local wok = {
        s.cylinder({ 0.55, 0.4 }, { 0, 0, 0 }, c.charcoal, { top = 0.95 }),
        s.disc(0.8, { 0, 0.42, 0 }, "#F2B233"),
        s.row(3, { 0.35, 0, 0 }, s.box({ 0.2, 0.12, 0.9 }, { 0, 0.42, 0 }, "#C4742E")),
    }
    return {
        food.range(level, 3.4, 2.2),
        food.hood(level, 3.4, 2.2),
        s.move({ 0, f.TOP, 0 }, {
            s.move({ 0.35, 0, 0.1 },
                level == 1 and wok or s.row(level == 2 and 1 or 2, { 1.25, 0, 0 }, vat())),
            s.move({ -1.3, 0, 0.4 }, chips()),
            level >= 2 and s.move({ -1.3, 0, -0.4 }, chips()),
        }),
        level >= 3 and s.move({ level == 3 and 0 or -0.7, 2.6, -0.8 }, chips(), 0, 1.35),
        level >= 4 and s.move({ 0.3, 2.7, -0.75 }, drumstick(), { 0, 0, -35 }, 1.25),
    }, { particles = { food.steam({ 0.3, 2.5, 0.1 }) } }
end

return {
    id = 1028,
    name = "油炸锅",
    description = "万物裹上面包糠，隔壁同学都馋哭。有厨师才开工。",
    cost = 110,
    earns = 1.4,
    gives = { satiety = 0.5, mood = 0.5 },
    improves = { "serving_counter", "food_rack" },
    footprint = { 3.4, 2.2 },
    points = {
        { role = "cook", act = { 0, 0, 1.9 }, facing = 180, action = "deep_fry" },
    },
    finish = "lacquer",
    model = model,
}
