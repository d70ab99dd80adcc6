local s, f = require("lib.shapes"), require("lib.furniture")

local function model(level)
    local style = f.style(level)
    local boards = ({ 2, 3, 4, 4, 4 })[level]
    local height = boards * 1.2 + 0.1
    local function books(board)
        local width = math.min(4.4, 1.8 + level * 0.5 + board % 2 * 0.7)
        return s.move({ (board % 2 - 0.5) * (4.4 - width), 0, 0.1 }, f.books(width, board))
    end
    local pediment = { { -2.5, 0 }, { 2.5, 0 }, { 0, 0.9 } }
    return {
        f.shelves(level, { 4.9, height, 1.3 }, boards, books),
        level >= 4 and s.mirror({
            s.panel({ 2.2, 1.2 }, { 1.14, 0.12, 0.67 }, style.accent),
            s.detail(f.dial(0.1, { 0.3, 0.8, 0.69 }, style.metal, 6)),
        }),
        s.move({ 0, height + 0.18, 0 }, {
            level <= 4 and s.move({ 1.5, 0, 0 }, f.book_pile(math.min(level, 3))),
            level >= 2 and level <= 4 and s.move({ -1.6, 0, 0 }, f.pot_plant(style.accent), 0, 1.3),
            level == 5 and s.cutout(pediment, 0.3, { 0, 0, 0.5 }, style.frame),
            level == 5 and s.move({ 0, 0.36, 0.68 }, f.star(0.33)),
        }),
    }
end

return {
    id = 2019,
    name = "书柜",
    description = "最上层那本，从建校起就没人够到过。",
    cost = 80,
    earns = 2.6,
    gives = { mood = 1 },
    improves = { "reading_table" },
    footprint = { 5, 1.4 },
    model = model,
}
