return {
    id = 1065,
    name = "百叶窗",
    description = "屏幕不反光，画布不褪色。",
    cost = 40,
    gives = { mood = 0.3 },
    improves = { "desks" },
    footprint = { 5, 0.6 },
    hung = { 2, 6.5 },
}
