return {
    id = 1045,
    name = "取件柜台",
    description = "报出取件码的那一刻最幸福。",
    cost = 120,
    earns = 4,
    seconds = { 2, 1 },
    gives = { mood = 12 },
    footprint = { 4.6, 1.8 },
    points = {
        { act = { 0, 0, 1.7 }, facing = 180, action = "pay", keeps = "parcel" },
        { role = "courier", act = { 0, 0, -1.7 }, facing = 0, action = "hand_over" },
    },
}
