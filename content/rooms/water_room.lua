return {
    id = 5,
    type = "washroom",
    name = "水房",
    description = "早晚各一次，洗掉瞌睡和一身汗。",
    cost = 200,
    needs = { "clean" },
    size = { 18, 20 },
    doors = { 2 },
    items = {
        { "wash_trough", back = -4.5, level = 1 },
        { "wash_trough", back = 4.5 },
        { "wash_trough", left = 1.4 },
        { "shower", left = -4.6 },
        { "shower", left = -8.1 },
        { "wall_lamp", back = 0 },
    },
    decor = {
        { "rug", at = { 0, 6.9 }, size = { 16, 2 }, color = "sky" },
        { "plant", at = { 7.8, -8.8 } },
        { "wash_bench", at = { 8.1, 1 }, turn = 90 },
        { "wash_bench", at = { 8.1, -4.8 }, turn = 90 },
        { "rug", at = { 0.5, -2 }, size = { 7, 7 }, color = "mint" },
    },
    visit = {
        room = "own_building",
        starts = { "wash_trough", "shower" },
        uses = {
            { "wash_trough", ends = "timed", next = "leave", busy = "wander" },
            { "shower", ends = "timed", next = "leave", busy = "wander" },
        },
    },
}
