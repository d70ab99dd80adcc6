return {
    id = 1064,
    name = "洗碗池",
    description = "盘子亮得能照见下一顿。",
    cost = 70,
    earns = 0.8,
    gives = { clean = 1 },
    improves = { "serving_counter", "food_rack" },
    footprint = { 6, 2 },
}
