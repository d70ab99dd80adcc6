return {
    id = 1041,
    name = "冷藏柜",
    description = "快乐水，要冰的才快乐。",
    group = "goods",
    cost = 110,
    earns = 2.2,
    seconds = { 3, 2 },
    gives = { mood = 9 },
    footprint = { 3.6, 2 },
    points = {
        { act = { 0, 0, 1.8 }, facing = 180, action = "browse" },
    },
}
