return {
    id = 1011,
    name = "演示台",
    description = "老师说“别怕”的时候，记得往后坐。",
    cost = 90,
    gives = { study = { 5, 8 } },
    footprint = { 4.6, 1.6 },
    points = {
        { role = "teacher", act = { 0, 0, -1.6 }, facing = 0, action = "experiment" },
    },
}
