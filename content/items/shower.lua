return {
    id = 1006,
    name = "淋浴间",
    description = "校园十大歌手，九个在这里出道。",
    cost = 70,
    earns = 6,
    seconds = { 6, 4 },
    gives = { clean = 16, mood = 2 },
    footprint = { 3.2, 3 },
    points = {
        { act = { 0, 0.2, 0.1 }, facing = 0, walk = { 0, 2.4 }, action = "shower" },
    },
}
