return {
    id = 12,
    type = "toilet",
    name = "卫生间",
    description = "课间十分钟，兵家必争之地。",
    cost = 800,
    needs = { "clean", "health" },
    size = { 18, 24 },
    doors = { 3 },
    items = {
        { "womens_stall", back = -7.3, level = 1 },
        { "womens_stall", back = -4.1 },
        { "womens_stall", back = -0.9 },
        { "mens_stall", left = 4.4, level = 1 },
        { "mens_stall", left = 1.2 },
        { "mens_stall", left = -2 },
        { "urinal", back = 4 },
        { "urinal", back = 6.8 },
        { "washroom_basin", left = -8.6, level = 1 },
        { "washroom_basin", at = { 6.5, 4.5 }, turn = 180 },
    },
    decor = {
        { "rug", at = { -5.6, -8.6 }, size = { 2.4, 5 }, color = "sky" },
        { "plant", at = { 7.8, -10.8 } },
    },
    line = { { -2, 5 }, { -2, -7 }, { 1, -7 }, { 1, 3 } },
    visit = {
        starts = { "womens_stall", "mens_stall" },
        uses = {
            {
                "womens_stall", ends = "timed", pays = true,
                next = "washroom_basin", busy = "queue",
            },
            { "mens_stall", ends = "timed", pays = true, next = "washroom_basin", busy = "queue" },
            { "washroom_basin", ends = "timed", next = "leave", busy = "leave" },
        },
    },
}
