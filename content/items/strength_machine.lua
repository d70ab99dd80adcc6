return {
    id = 2016,
    name = "力量训练器",
    description = "练一分钟，拍照十分钟。",
    group = "exercises",
    cost = 130,
    earns = 5,
    seconds = { 7, 5 },
    gives = { mood = 4, health = 16 },
    footprint = { 3.6, 3.6 },
    points = {
        { act = { 0, 0, 0.6 }, facing = 0, walk = { 0, 2.7 }, action = "pull_down" },
    },
}
