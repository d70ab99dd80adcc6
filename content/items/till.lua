return {
    id = 1037,
    name = "收银台",
    description = "“滴”的一声，生活费又少了一点。",
    cost = 100,
    earns = 2,
    seconds = { 1.8, 1 },
    gives = { mood = 4 },
    footprint = { 4.6, 1.8 },
    points = {
        { act = { 0, 0, 1.7 }, facing = 180, action = "pay", keeps = "shopping_bag" },
        { role = "cashier", act = { 0, 0, -1.7 }, facing = 0, action = "scan" },
    },
}
