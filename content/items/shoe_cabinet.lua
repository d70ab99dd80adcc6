return {
    id = 1057,
    name = "鞋柜",
    description = "关上柜门，是对室友最大的温柔。",
    cost = 35,
    earns = 3,
    gives = { clean = 3 },
    improves = { "bed" },
    footprint = { 3, 1.3 },
}
