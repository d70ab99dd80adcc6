return {
    id = 2015,
    name = "举重台",
    description = "举得起杠铃，才颠得动大勺。",
    group = "exercises",
    cost = 110,
    earns = 4,
    seconds = { 7, 5 },
    gives = { mood = 4, health = 15 },
    footprint = { 5, 4 },
    points = {
        { act = { 0, 0.2, 0.5 }, facing = 0, walk = { 0, 2.9 }, action = "lift" },
    },
}
