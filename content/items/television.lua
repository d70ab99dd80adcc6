return {
    id = 1019,
    name = "电视",
    description = "遥控器在谁手里，谁就是老大。",
    cost = 70,
    earns = 3,
    gives = { mood = 1 },
    improves = { "dining_table", "stool", "bench" },
    footprint = { 3.6, 0.6 },
    hung = { 3.6, 6.2 },
}
