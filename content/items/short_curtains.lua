return {
    id = 2030,
    name = "半帘",
    description = "挡油烟，不挡香味。",
    cost = 30,
    gives = { mood = 0.3 },
    improves = { "desks" },
    footprint = { 5, 0.6 },
    hung = { 2.6, 6.3 },
}
