local LINE = {
    { -3, -0.5 }, { 9, -0.5 }, { 9, -3 }, { -3, -3 },
    { -3, -5.5 }, { 9, -5.5 }, { 9, -8 }, { -3, -8 },
}

return {
    id = 14,
    type = "parcels",
    name = "快递站",
    description = "拆快递的快乐，一天一次刚刚好。",
    cost = 500,
    needs = { "mood" },
    size = { 22, 22 },
    doors = { -4 },
    items = {
        { "parcel_counter", at = { -0.9, 4.4 }, turn = 180, level = 1 },
        { "parcel_counter", at = { 3.8, 4.4 }, turn = 180 },
        { "parcel_counter", at = { 8.5, 4.4 }, turn = 180 },
        { "parcel_shelf", back = -4, level = 1 },
        { "parcel_shelf", back = 1.7 },
        { "parcel_shelf", back = 7.4 },
        { "parcels", left = 4, level = 1 },
        { "parcels", left = -1.5 },
        { "ceiling_fan", left = -6.5 },
    },
    decor = {
        { "plant", at = { -9.8, -9.8 } },
        { "bins", at = { -10.3, -6 }, turn = 90 },
        { "queue_lane", at = { 0, 0 }, through = LINE, color = "blue" },
        { "delivery_poster", left = 1.3 },
        { "parcel_lockers", left = 8.5 },
    },
    line = LINE,
    visit = {
        starts = { "parcel_counter" },
        uses = {
            { "parcel_counter", ends = "served", pays = true, next = "leave", busy = "queue" },
        },
    },
}
