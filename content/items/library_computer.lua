return {
    id = 2018,
    name = "电子阅览桌",
    description = "搜的是菜谱，看的是吃播。",
    cost = 110,
    earns = 3.6,
    seconds = { 8, 6 },
    gives = { mood = 10, study = { 3, 6 } },
    footprint = { 4.6, 3.2 },
    points = {
        { act = { -1.15, 0, 0.8 }, facing = 180, walk = { -1.15, 2.5 }, action = "type" },
        { act = { 1.15, 0, 0.8 }, facing = 180, walk = { 1.15, 2.5 }, action = "type" },
    },
}
