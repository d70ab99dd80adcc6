return {
    id = 2025,
    name = "雕花展台",
    description = "只许看，不许蘸酱。",
    cost = 100,
    gives = { study = { 1, 2 } },
    improves = { "carving_desk" },
    footprint = { 5, 1.8 },
}
