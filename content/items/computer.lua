return {
    id = 1002,
    name = "电脑",
    description = "说好了是查资料用的。",
    cost = 80,
    earns = 6,
    seconds = { 8, 6 },
    gives = { mood = 8 },
    footprint = { 3.2, 3.2 },
    points = {
        { act = { 0, 0, 0.8 }, facing = 180, walk = { 0, 2.5 }, action = { "type", "game" } },
    },
}
