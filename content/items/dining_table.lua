return {
    id = 1031,
    name = "餐桌",
    description = "一包纸巾就能占下的领土。",
    cost = 60,
    earns = 0.7,
    seconds = { 6, 5 },
    gives = { satiety = 3 },
    footprint = { 6.6, 5.4 },
    points = {
        { act = { -2.2, 0, -2 }, facing = 0, walk = { -2.2, -3.6 }, action = "eat" },
        { act = { 0, 0, -2 }, facing = 0, walk = { 0, -3.6 }, action = "eat" },
        { act = { 2.2, 0, -2 }, facing = 0, walk = { 2.2, -3.6 }, action = "eat" },
        { act = { -2.2, 0, 2 }, facing = 180, walk = { -2.2, 3.6 }, action = "eat" },
        { act = { 0, 0, 2 }, facing = 180, walk = { 0, 3.6 }, action = "eat" },
        { act = { 2.2, 0, 2 }, facing = 180, walk = { 2.2, 3.6 }, action = "eat" },
    },
}
