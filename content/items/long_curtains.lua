return {
    id = 2029,
    name = "落地窗帘",
    description = "一拉开，就有大饭店的派头。",
    cost = 45,
    gives = { mood = 0.5 },
    improves = { "desks", "reading_table" },
    footprint = { 5, 0.7 },
    hung = { 0.3, 6.7 },
}
