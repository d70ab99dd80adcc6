return {
    id = 1039,
    name = "冰柜",
    description = "挑雪糕之前，请先看清价格。",
    group = "goods",
    cost = 100,
    earns = 2,
    seconds = { 3, 2 },
    gives = { mood = 9 },
    footprint = { 4.6, 2.2 },
    points = {
        { act = { -1.2, 0, 1.9 }, facing = 180, action = "browse" },
        { act = { 1.2, 0, 1.9 }, facing = 180, action = "browse" },
    },
}
