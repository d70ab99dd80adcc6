return {
    id = 1009,
    name = "讲台",
    description = "站在这里，最后一排的小动作一览无余。",
    cost = 60,
    gives = { study = { 5, 8 } },
    footprint = { 3.4, 1.6 },
    points = {
        { role = "teacher", act = { 0, 0, -1.6 }, facing = 0, action = "lecture" },
    },
}
