return {
    id = 1018,
    name = "画桌",
    description = "画得不像，就说是抽象派。",
    group = "desks",
    cost = 110,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, mood = 1 },
    footprint = { 4.6, 3.2 },
    points = {
        { act = { -1.15, 0, 0.8 }, facing = 180, walk = { -1.15, 2.5 }, action = "paint" },
        { act = { 1.15, 0, 0.8 }, facing = 180, walk = { 1.15, 2.5 }, action = "paint" },
    },
}
