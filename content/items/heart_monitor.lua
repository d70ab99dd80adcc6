return {
    id = 1050,
    name = "心电图仪",
    description = "暗恋对象一路过，曲线就藏不住了。",
    cost = 140,
    earns = 3.6,
    gives = { health = 2 },
    improves = { "treatments" },
    footprint = { 2.6, 1.8 },
}
