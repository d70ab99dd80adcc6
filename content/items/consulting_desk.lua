return {
    id = 1048,
    name = "问诊台",
    description = "不管哪里不舒服，先多喝热水。",
    group = "treatments",
    cost = 130,
    earns = 3.5,
    seconds = { 3, 1.6 },
    gives = { health = 22 },
    footprint = { 4.4, 5 },
    points = {
        { act = { 0, 0, 1.7 }, facing = 180, walk = { 0, 3.4 }, action = "sit_talk" },
        {
            role = "doctor", act = { 0, 0, -1.7 }, facing = 0, walk = { 0, -3.4 },
            action = "examine",
        },
    },
}
