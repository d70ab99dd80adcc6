return {
    id = 1046,
    name = "病床",
    description = "一听说要考试，床位就紧张。",
    cost = 110,
    earns = 3,
    seconds = { 8, 6 },
    gives = { health = 6 },
    footprint = { 3, 5.8 },
    points = {
        { act = { 0, 1.5, 0 }, facing = 0, walk = { 0, 3.8 }, action = "lie" },
    },
}
