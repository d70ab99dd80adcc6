return {
    id = 1071,
    name = "放射科",
    description = "一眼看穿你，连早饭都看得见。",
    group = "treatments",
    cost = 240,
    earns = 6,
    seconds = { 3, 1.6 },
    gives = { health = 28 },
    footprint = { 5.6, 3 },
    points = {
        { act = { -1.2, 0.2, -0.2 }, facing = 0, walk = { -1.2, 2.4 }, action = "hold_still" },
        { role = "doctor", act = { 1.6, 0, 2.3 }, facing = 180, action = "scan" },
    },
}
