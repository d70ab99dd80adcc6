return {
    id = 1040,
    name = "冷气柜",
    description = "酸奶和饭团在这里吹冷风。",
    group = "goods",
    cost = 120,
    earns = 2.4,
    seconds = { 3, 2 },
    gives = { satiety = 4, mood = 6 },
    footprint = { 5, 2 },
    points = {
        { act = { -1.2, 0, 1.8 }, facing = 180, action = "browse" },
        { act = { 1.2, 0, 1.8 }, facing = 180, action = "browse" },
    },
}
