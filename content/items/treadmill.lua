return {
    id = 2014,
    name = "跑步机",
    description = "跑了五公里，还在原地。",
    group = "exercises",
    cost = 90,
    earns = 3.5,
    seconds = { 7, 5 },
    gives = { mood = 4, health = 14 },
    footprint = { 2.6, 4.4 },
    points = {
        { act = { 0, 0.4, 0.6 }, facing = 180, walk = { 0, 3.1 }, action = "run" },
    },
}
