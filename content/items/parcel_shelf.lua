local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local goods = require("lib.goods")

local function model(level)
    local style = f.style(level)
    local boards = ({ 2, 3, 3, 4, 4 })[level]
    local height = boards * 1.25 - 0.6
    local post = s.rod(0.11, { 2.55, 0, 0.7 }, { 2.55, height, 0.7 }, style.frame)
    local parts = { s.detail(s.mirror(post, "xz")) }
    for board = 1, boards do
        local y = board * 1.25 - 1
        local count = level <= 2 and 3 or 4
        local parcels = s.row(count, { 4.9 / count, 0, 0 }, function(index)
            local number = board * 5 + index
            local size = { 0.8 + number % 3 * 0.14, 0.55 + number * 3 % 4 * 0.12, 1 }
            local is_inside = board < boards
            return s.group({ detail = is_inside, rotation = number * 7 % 5 * 4 - 8 },
                goods.parcel(size, goods.wrapping(level, number)))
        end)
        table.insert(parts, {
            s.box({ 5.3, 0.16, 1.6 }, { 0, y, 0 }, level >= 3 and style.accent or style.top),
            s.move({ 0, y + 0.16, 0.2 }, parcels),
            level >= 3 and s.detail(s.row(4, { 1.22, 0, 0 },
                s.panel({ 0.4, 0.14 }, { 0, y, 0.82 }, level == 5 and c.gold or c.white))),
        })
    end
    return parts
end

return {
    id = 1044,
    name = "快递货架",
    description = "你的件在三排二层，大概吧。",
    cost = 90,
    earns = 3,
    gives = { mood = 1 },
    improves = { "parcel_counter" },
    footprint = { 5.4, 1.8 },
    finish = "amber",
    model = model,
}
