return {
    id = 1056,
    name = "无线路由",
    description = "信号满格，人生圆满。",
    cost = 55,
    earns = 4,
    gives = { mood = 2 },
    improves = { "computer", "computer_desk" },
    footprint = { 1.6, 0.9 },
    hung = { 4.8, 6.6 },
}
