return {
    id = 1069,
    name = "眼科",
    description = "上、下、左……这个真看不清。",
    group = "treatments",
    cost = 170,
    earns = 4.5,
    seconds = { 3, 1.6 },
    gives = { health = 24 },
    footprint = { 4.4, 5 },
    points = {
        { act = { 0, 0, 1.7 }, facing = 180, walk = { 0, 3.4 }, action = "sit_talk" },
        {
            role = "doctor", act = { 0, 0, -1.7 }, facing = 0, walk = { 0, -3.4 },
            action = "examine",
        },
    },
}
