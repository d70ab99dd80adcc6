return {
    id = 1049,
    name = "药物柜",
    description = "良药苦口，所以顺便备了糖。",
    cost = 90,
    earns = 2.4,
    gives = { health = 2 },
    improves = { "treatments" },
    footprint = { 4, 1.6 },
}
