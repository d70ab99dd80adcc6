return {
    id = 4,
    type = "laundry",
    name = "洗衣房",
    description = "攒了一周的衣服，终于有救了。",
    cost = 200,
    needs = { "clean" },
    size = { 14, 20 },
    doors = { 1 },
    items = {
        { "washing_machine", back = -3.4, level = 1 },
        { "washing_machine", back = -0.5 },
        { "washing_machine", back = 2.4 },
        { "washing_machine", back = 5.3 },
        { "washing_machine", left = 2.6 },
        { "washing_machine", left = -0.3 },
        { "ceiling_fan", left = 1.2 },
    },
    decor = {
        { "rug", at = { 1, 5.6 }, size = { 11, 2.4 }, color = "sky" },
        { "drying_rack", left = -6.4 },
        { "poster", back = 1 },
        { "hampers", at = { -2.6, -9 }, turn = 180 },
    },
    line = { { 5, 3 }, { 5, -7 }, { 2.5, -7 }, { 2.5, 1 } },
    visit = {
        room = "own_building",
        starts = { "washing_machine" },
        uses = {
            { "washing_machine", ends = "timed", next = "leave", busy = "queue" },
        },
    },
}
