return {
    id = 2024,
    name = "调料柜",
    description = "酸甜苦辣，比期末成绩还丰富。",
    cost = 85,
    gives = { study = { 1, 2 } },
    improves = { "stir_fry_desk" },
    footprint = { 5, 1.8 },
}
