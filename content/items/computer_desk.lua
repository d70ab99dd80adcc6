return {
    id = 1014,
    name = "机房电脑",
    description = "进门先穿鞋套，开机先找扫雷。",
    group = "desks",
    cost = 90,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, mood = 1 },
    footprint = { 4.6, 3.2 },
    points = {
        { act = { -1.15, 0, 0.8 }, facing = 180, walk = { -1.15, 2.5 }, action = "type" },
        { act = { 1.15, 0, 0.8 }, facing = 180, walk = { 1.15, 2.5 }, action = { "type", "game" } },
    },
}
