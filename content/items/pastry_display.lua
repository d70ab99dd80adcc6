return {
    id = 2022,
    name = "蒸笼塔",
    description = "一层一层，全是早起的理由。",
    cost = 60,
    gives = { study = { 1, 2 } },
    improves = { "pastry_desk" },
    footprint = { 5, 1.8 },
}
