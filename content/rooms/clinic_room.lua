local LINE = { { -2, -4.5 }, { 14, -4.5 }, { 14, -7 }, { -2, -7 }, { -2, -9.5 }, { 14, -9.5 } }

return {
    id = 15,
    type = "clinic",
    name = "医务室",
    description = "头疼脑热来这里，装病的请回去上课。",
    cost = 500,
    needs = { "health" },
    size = { 34, 26 },
    doors = { -6 },
    items = {
        { "consulting_desk", at = { -7, 7.8 }, turn = 180, level = 1 },
        { "eye_desk", at = { 0, 7.8 }, turn = 180 },
        { "dental_desk", at = { 7, 7.8 }, turn = 180 },
        { "x_ray", back = 14.1 },
        { "sickbed", left = 1, level = 1 },
        { "sickbed", left = -4.6 },
        { "sickbed", left = -10.2 },
        { "waiting_chairs", at = { 2, -0.5 }, turn = 180, level = 1 },
        { "waiting_chairs", at = { 11, -0.5 }, turn = 180 },
        { "medicine_cabinet", back = -14, level = 1 },
        { "heart_monitor", left = 5.8 },
        { "clinic_air_conditioner", back = -3.5 },
    },
    decor = {
        { "rug", at = { 0, 7.6 }, size = { 20, 7 }, color = "mint" },
        { "plant", at = { 15.8, -11.8 } },
        { "poster", back = -9 },
        { "water_cooler", at = { 16.2, 3 }, turn = 180 },
        { "queue_lane", at = { 0, 0 }, through = LINE, color = "teal" },
        { "health_poster", back = 3.5 },
        { "weighing_machine", left = 9 },
    },
    line = LINE,
    visit = {
        starts = { "consulting_desk", "eye_desk", "dental_desk", "x_ray" },
        uses = {
            {
                "consulting_desk", ends = "served", pays = true,
                next = "sickbed", busy = "waiting_chairs",
            },
            { "eye_desk", ends = "served", pays = true, next = "sickbed", busy = "waiting_chairs" },
            {
                "dental_desk", ends = "served", pays = true,
                next = "sickbed", busy = "waiting_chairs",
            },
            { "x_ray", ends = "served", pays = true, next = "sickbed", busy = "waiting_chairs" },
            { "waiting_chairs", ends = "any_is_free", next = "wander", busy = "queue" },
            { "sickbed", ends = "timed", next = "leave", busy = "leave" },
        },
    },
}
