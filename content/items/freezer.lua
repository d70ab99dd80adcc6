local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")
local goods = require("lib.goods")

local function cornet(flavour)
    return {
        s.lathe({ { 0, 0 }, { 0.36, 0.95 } }, { 0, 0, 0 }, food.CRUST, { sides = 6 }),
        s.sphere(0.42, { 0, 1.15, 0 }, flavour, { sides = 6 }),
    }
end

local function lolly(color)
    return {
        s.panel({ 0.1, 0.3 }, { 0, 0, 0 }, c.wood),
        s.cutout({ { -0.22, 0 }, { 0.22, 0 }, { 0.22, 0.5 }, { 0, 0.65 }, { -0.22, 0.5 } }, 0,
            { 0, 0.28, 0 }, color),
    }
end

local function model(level)
    local style = f.style(level)
    local width = math.min(2.6 + level * 0.6, 4.5)
    local count = math.floor(width / 0.7)
    local lollies = s.row(count, { 0.62, 0, 0 }, function(index)
        return lolly(f.cheerful(index))
    end)
    return {
        s.box({ width, 1.8, 2 }, { 0, 0, 0 }, level == 1 and c.white or style.shell),
        s.box({ width + 0.1, 0.2, 2.1 }, { 0, 1.8, 0 }, level == 5 and style.metal or style.frame),
        s.quad({ width - 0.3, 1.7 }, { 0, 2.02, 0 }, "#D5F1FB", { glow = true }),
        s.detail(s.move({ 0, 2.04, 0.5 }, lollies, { -90, 0, 0 }, { 1, 1.2, 1 })),
        s.box({ width / 2, 0.08, 1.8 }, { width / 4 - 0.1, 2.06, 0 }, c.glass),
        s.panel({ width, 0.9 }, { 0, 0.55, 1.02 }, level == 1 and c.sky or style.accent),
        s.move({ 0, 1, 1.04 }, s.row(level, { 0.8, 0, 0 }, goods.snowflake(0.32, c.white))),
        level >= 3 and s.detail(s.move({ 0, 2, -0.9 },
            s.row(level - 2, { 1.4, 0, 0 }, function(index)
            return s.move({ 0, 0, 0 }, cornet(({ c.pink, c.mint, c.butter })[index]), 0, 1.25)
        end))),
    }
end

return {
    id = 1039,
    name = "冰柜",
    description = "挑雪糕之前，请先看清价格。",
    group = "goods",
    cost = 100,
    earns = 2,
    seconds = { 3, 2 },
    gives = { mood = 9 },
    footprint = { 4.6, 2.2 },
    points = {
        { act = { -1.2, 0, 1.9 }, facing = 180, action = "browse" },
        { act = { 1.2, 0, 1.9 }, facing = 180, action = "browse" },
    },
    finish = "jade",
    model = model,
}
