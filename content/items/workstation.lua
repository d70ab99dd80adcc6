local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function model(level)
    local style = f.style(level)
    local globe = {
        s.cone({ 0.3, 0.35 }, { 0, 0, 0 }, style.metal, { sides = 5 }),
        s.sphere(0.42, { 0, 0.7, 0 }, c.blue, { sides = 6 }),
    }
    local trophy = s.lathe({ { 0.25, 0 }, { 0.07, 0.2 }, { 0.32, 0.55 }, { 0.34, 0.9 },
        { 0, 0.8 } },
        { -1.6, 0, -0.3 }, c.gold, { sides = 6 })
    return {
        f.desk(level, 4.4, { 0 }),
        level >= 2 and s.box({ 1, 1.8, 1.3 }, { 1.4, 0, -0.8 }, style.accent),
        level >= 3 and s.box({ 4.4, 2.3, 0.1 }, { 0, 0.2, -1.58 }, style.soft),
        s.move({ 0, f.TOP, -0.8 }, {
            s.move({ 0, 0, -0.25 }, f.monitor(level), 0, 0.8),
            s.move({ 0, 0, 0.5 }, f.keyboard(level), 0, 0.9),
            s.move({ 1.55, 0, 0 }, f.book_pile(({ 6, 5, 4, 3, 2 })[level])),
            s.move({ -1.25, 0, 0.45 }, f.mug(c.red)),
            level == 3 and s.move({ -1.6, 0, -0.3 }, f.desk_lamp(level)),
            level == 4 and s.detail(s.move({ -1.6, 0, -0.3 }, globe)),
            level == 5 and s.detail(trophy),
            level >= 4 and s.move({ 1.55, 0.85 - level * 0.1, 0 }, f.pot_plant(style.accent), 0,
                0.8),
        }),
    }
end

return {
    id = 1036,
    name = "教师工位",
    description = "左边作业如山，右边枸杞泡茶。每个工位可聘一位老师。",
    cost = 90,
    footprint = { 4.4, 3.2 },
    points = {
        {
            role = "teacher", act = { 0, 0, 0.8 }, facing = 180, walk = { 0, 2.5 },
            action = "type",
        },
    },
    model = model,
}
