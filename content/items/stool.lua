return {
    id = 1032,
    name = "吧台凳",
    description = "一个人吃饭，也要吃出排面。",
    cost = 40,
    earns = 0.5,
    seconds = { 5, 4 },
    gives = { satiety = 3 },
    footprint = { 8, 3.2 },
    points = {
        { act = { -3, 0, 0.8 }, facing = 180, walk = { -3, 2.5 }, action = "eat" },
        { act = { -1, 0, 0.8 }, facing = 180, walk = { -1, 2.5 }, action = "eat" },
        { act = { 1, 0, 0.8 }, facing = 180, walk = { 1, 2.5 }, action = "eat" },
        { act = { 3, 0, 0.8 }, facing = 180, walk = { 3, 2.5 }, action = "eat" },
    },
}
