return {
    id = 2012,
    name = "调酒台",
    description = "课上摇的是果汁，摇出的是气质。",
    group = "desks",
    cost = 120,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, satiety = 1 },
    footprint = { 5, 2.2 },
    points = {
        { act = { -1.25, 0, 1.9 }, facing = 180, action = "shake" },
        { act = { 1.25, 0, 1.9 }, facing = 180, action = "shake" },
    },
}
