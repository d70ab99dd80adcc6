local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local goods = require("lib.goods")

-- A level adds two more: size, place and turn.
local HEAP = {
    { { 1.7, 1.4, 1.4 }, { 0.9, 0, -0.6 }, 0 }, { { 1.6, 1.1, 1.3 }, { -0.9, 0, -0.6 }, 6 },
    { { 1.1, 0.7, 0.9 }, { 0.2, 0, 0.8 }, -12 }, { { 1.2, 0.9, 1.1 }, { 0.8, 1.4, -0.6 }, 14 },
    { { 1, 0.9, 0.9 }, { -1.2, 0, 0.8 }, 10 }, { { 1.3, 0.8, 1 }, { -0.8, 1.1, -0.6 }, -10 },
    { { 0.7, 1.2, 0.8 }, { 1.4, 0, 0.75 }, 5 }, { { 0.8, 0.5, 0.7 }, { 0.15, 0.7, 0.75 }, 20 },
    { { 0.9, 0.7, 0.8 }, { -0.7, 1.9, -0.6 }, 15 }, { { 0.7, 0.45, 0.6 }, { -1.2, 0.9, 0.8 }, -15 },
    { { 1, 0.9, 0.9 }, { 0.75, 2.3, -0.6 }, -8 },
}

local function model(level)
    local style = f.style(level)
    local floor = level >= 3 and 0.55 or level == 2 and 0.25 or 0
    local heap = {}
    for index = 1, level * 2 + 1 do
        local size, at, turn = table.unpack(HEAP[index])
        heap[index] = s.move(at, goods.parcel(size, goods.wrapping(level, index)), turn)
    end
    local barrow = {
        s.detail(s.mirror(f.drum(0.22, 0.16, { 1.5, 0.22, 1.3 }, c.charcoal, 6), "xz")),
        s.mirror(s.rod(0.08, { -1.9, 0.4, 1.1 }, { -1.9, 2.7, 1.1 }, style.metal), "z"),
        s.rod(0.1, { -1.9, 2.7, -1.15 }, { -1.9, 2.7, 1.15 }, style.metal),
    }
    local bow = s.mirror(s.cutout({ { 0, 0 }, { 0.5, 0.08 }, { 0.35, 0.45 } }, 0.2, nil, c.gold))
    return {
        level >= 2 and s.box({ 3.9, 0.25, 2.8 }, { 0, floor - 0.25, 0 },
            level == 2 and c.dark_wood or style.accent),
        level >= 3 and barrow,
        s.move({ 0, floor, 0 }, { heap, level == 5 and s.move({ 0.75, 3.2, -0.6 }, bow) }),
    }
end

return {
    id = 1043,
    name = "包裹堆",
    description = "每个箱子里，都装着一句“再买就剁手”。",
    cost = 70,
    earns = 2.4,
    gives = { mood = 1 },
    improves = { "parcel_counter" },
    footprint = { 4, 3 },
    finish = "amber",
    model = model,
}
