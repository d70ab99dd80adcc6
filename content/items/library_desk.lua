return {
    id = 2017,
    name = "借阅前台",
    description = "“嘘——”是这里的问候语。",
    cost = 120,
    earns = 4,
    seconds = { 2.5, 1.4 },
    gives = { mood = 6, study = { 3, 6 } },
    footprint = { 4.4, 3.4 },
    points = {
        { act = { 0, 0, 2.5 }, facing = 180, action = "talk" },
        {
            role = "librarian", act = { 0, 0, -0.9 }, facing = 0, walk = { 0, -2.6 },
            action = "stamp",
        },
    },
}
