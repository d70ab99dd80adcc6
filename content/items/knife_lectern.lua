return {
    id = 2003,
    name = "切菜讲台",
    description = "老师切的土豆丝能穿针。",
    cost = 90,
    gives = { study = { 5, 8 } },
    footprint = { 5, 2.2 },
    points = {
        { role = "teacher", act = { 0, 0, -1.9 }, facing = 0, action = "chop" },
    },
}
