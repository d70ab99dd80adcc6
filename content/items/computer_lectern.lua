return {
    id = 1013,
    name = "教师机",
    description = "一键锁屏，全班叹气。",
    cost = 135,
    gives = { study = { 5, 8 } },
    footprint = { 3.4, 1.6 },
    points = {
        { role = "teacher", act = { 0, 0, -1.6 }, facing = 0, action = "lecture" },
    },
}
