return {
    id = 2021,
    name = "阅览桌",
    description = "书一翻开，睡意就来。",
    cost = 80,
    earns = 2.6,
    seconds = { 9, 7 },
    gives = { mood = 6, study = { 4, 8 } },
    footprint = { 5, 5.4 },
    points = {
        { act = { -1.2, 0, -2 }, facing = 0, walk = { -1.2, -3.6 }, action = "read" },
        { act = { 1.2, 0, -2 }, facing = 0, walk = { 1.2, -3.6 }, action = "read" },
        { act = { -1.2, 0, 2 }, facing = 180, walk = { -1.2, 3.6 }, action = "read" },
        { act = { 1.2, 0, 2 }, facing = 180, walk = { 1.2, 3.6 }, action = "read" },
    },
}
