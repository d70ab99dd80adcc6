return {
    id = 2020,
    name = "书架",
    description = "这里的书，越看越饿。",
    cost = 70,
    earns = 2.2,
    seconds = { 2.5, 1.5 },
    gives = { mood = 4 },
    footprint = { 6, 1.6 },
    points = {
        { act = { -2, 0, 1.6 }, facing = 180, action = "browse" },
        { act = { 0, 0, 1.6 }, facing = 180, action = "browse" },
        { act = { 2, 0, 1.6 }, facing = 180, action = "browse" },
    },
}
