local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local food = require("lib.food")
local plumbing = require("lib.plumbing")

local function basin(level)
    return {
        s.box({ 1.6, 0.12, 1.3 }, { 0, 0, 0.15 }, level == 1 and c.dark_wood or c.steel),
        s.quad({ 1.35, 1.05 }, { 0, 0.14, 0.15 }, c.water),
        s.move({ 0, 0.1, -0.7 }, plumbing.tap(level), 0, 1.4),
        s.detail({
            food.lump(0.24, { 0.35, 0.14, 0.35 }, c.white),
            food.lump(0.16, { 0.02, 0.14, 0.45 }, c.white),
        }),
    }
end

local function plate_rack(level)
    return s.detail({
        s.box({ 4, 0.1, 0.6 }, { 0, 0, 0 }, f.style(level).metal),
        s.row(5, { 0.76, 0, 0 }, function(index)
            return {
                f.dial(0.36, { 0, 0.46, 0 }, c.white),
                f.dial(0.22, { 0, 0.46, 0.02 }, f.cheerful(index), 6),
            }
        end),
    })
end

local function model(level)
    local style = f.style(level)
    local washer = {
        s.box({ 1.7, 1.7, 1.7 }, { 0, 0, 0 }, style.shell, { bevel = 0.12 }),
        f.dial(0.62, { 0, 0.8, 0.87 }, style.metal),
        s.glow(f.dial(0.48, { 0, 0.8, 0.89 }, c.screen)),
        level == 5 and s.move({ 0, 0.8, 0.91 }, f.star(0.35, c.white)),
    }
    return {
        level == 1 and f.table(level, 6, 2) or f.counter(level, 6, 2, 4),
        s.move({ 0, f.TOP, 0 }, {
            level >= 2 and s.move({ 0, 0, -0.84 }, plumbing.backing(level, 6, level * 0.4 + 0.8)),
            s.move({ -0.1, 0, 0 }, basin(level)),
            level >= 2 and s.move({ -1.9, 0, 0 }, basin(level)),
            s.move({ 1.95, 0, 0.05 }, level >= 4 and washer or food.plates(level + 3, c.sky)),
            level <= 3 and s.move({ 1.05, 0, -0.4 }, f.bottle(c.lime), 0, 1.2),
            level >= 3 and s.move({ -0.95, 1.25, -0.55 }, plate_rack(level)),
        }),
    }, { occupied = s.move({ -0.1, f.TOP + 0.1, -0.7 }, plumbing.running_water(), 0, 1.4) }
end

return {
    id = 1064,
    name = "洗碗池",
    description = "盘子亮得能照见下一顿。",
    cost = 70,
    earns = 0.8,
    gives = { clean = 1 },
    improves = { "serving_counter", "food_rack" },
    footprint = { 6, 2 },
    finish = "lacquer",
    model = model,
}
