return {
    id = 2008,
    name = "雕刻台",
    description = "想雕条龙，交上去的是蚯蚓。",
    group = "desks",
    cost = 90,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, satiety = 1 },
    footprint = { 5, 2.2 },
    points = {
        { act = { -1.25, 0, 1.9 }, facing = 180, action = "carve" },
        { act = { 1.25, 0, 1.9 }, facing = 180, action = "carve" },
    },
}
