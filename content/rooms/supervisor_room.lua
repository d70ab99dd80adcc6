return {
    id = 3,
    type = "supervisor",
    name = "宿管室",
    description = "宿管阿姨住在这里：早上喊人起床，白天打扫寝室。",
    cost = 200,
    needs = { "clean" },
    size = { 14, 20 },
    doors = { 2 },
    items = {
        { "supervisor_bed", back = -4.6, level = 1 },
        { "dorm_basin", back = 1.9, level = 1 },
        { "toilet", back = 5.3, level = 1 },
        { "tool_rack", left = -1, level = 1 },
        { "mop_cart", at = { -5.8, -7 }, turn = 90, level = 1 },
        { "television", left = 6 },
        { "ceiling_fan", back = -1.2 },
    },
    decor = {
        { "rug", at = { 0.8, -1.5 }, size = { 7, 7 }, color = "pink" },
        { "plant", at = { 5.9, -8.8 } },
        { "notice_board", left = -6.5 },
    },
    supervisor = {
        at = { 1, -2 }, bed = { -4.6, 1.3, 7 }, bed_turn = 180,
        call = { 5, -13 }, call_turn = 90,
    },
}
