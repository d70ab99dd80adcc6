local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function model(level)
    local style = f.style(level)
    local cloth = s.box({ 4.4, 1.1, 1.84 }, { 0, 1.03, 0 }, c.red)
    local ink_pad = s.cylinder({ 0.22, 0.14 }, { 0.7, 0, -0.4 }, c.red, { sides = 6 })
    local bell = s.dome(0.26, { 1.1, 0, 0.55 }, c.gold, { sides = 6 })
    local flag = {
        s.rod(0.04, { 0, 0, 0 }, { 0, 1.4, 0 }, style.metal),
        s.cutout({ { 0, 0.8 }, { 0.8, 1.1 }, { 0, 1.4 } }, 0.04, { 0, 0, 0 }, c.yellow),
    }
    local bunting = s.row(7, { 0.6, 0, 0 }, function(index)
        local pennant = { { -0.27, 0 }, { 0, -0.55 }, { 0.27, 0 } }
        return s.cutout(pennant, 0, { 0, 1.95, 0.94 }, f.cheerful(index))
    end)
    return {
        s.move({ 0, 0, -0.9 }, f.chair(math.max(level, 2))),
        s.move({ 0, 0, 0.8 }, {
            level <= 2 and f.table(level, 4.3, 1.8) or f.counter(level, 4.4, 1.8, 3),
            level == 2 and cloth,
            level >= 2 and level <= 4 and s.detail(bunting),
            level == 5 and s.move({ 0, 0.95, 0.88 }, f.star(0.55)),
        }),
        s.move({ 0, f.TOP + 0.03, 0.8 }, {
            s.move({ 0, 0, 0.35 }, f.sheet(10)),
            s.detail({ ink_pad, level >= 3 and bell }),
            level <= 2 and s.move({ -1.5, 0, 0 }, f.book_pile(level + 1))
                or s.move({ -1.4, 0, 0 }, f.monitor(level), 140, 0.85),
            level <= 3 and s.detail(s.move({ 1.8, 0, 0 }, flag, 180)),
            level >= 4 and s.move({ 1.75, 0, 0 }, f.pot_plant(style.accent), 0, 1.3),
        }),
    }
end

return {
    id = 1034,
    name = "登记处",
    description = "签下名字，青春就算开始了。",
    cost = 60,
    seconds = { 4, 2 },
    footprint = { 4.4, 3.4 },
    points = {
        { act = { 0, 0, 2.5 }, facing = 180, action = "sign" },
        {
            role = "registrar", act = { 0, 0, -0.9 }, facing = 0, walk = { 0, -2.6 },
            action = "stamp",
        },
    },
    model = model,
}
