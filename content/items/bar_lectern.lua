return {
    id = 2011,
    name = "调酒讲台",
    description = "杯子飞上天，全班捏把汗。",
    cost = 180,
    gives = { study = { 5, 8 } },
    footprint = { 5, 2.2 },
    points = {
        { role = "teacher", act = { 0, 0, -1.9 }, facing = 0, action = "shake" },
    },
}
