return {
    id = 1016,
    name = "练习琴",
    description = "一个人弹是音乐，一个班弹是装修。",
    group = "desks",
    cost = 70,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, mood = 1 },
    footprint = { 4.6, 3.2 },
    points = {
        { act = { -1.15, 0, 0.8 }, facing = 180, walk = { -1.15, 2.5 }, action = "piano" },
        { act = { 1.15, 0, 0.8 }, facing = 180, walk = { 1.15, 2.5 }, action = "sing" },
    },
}
