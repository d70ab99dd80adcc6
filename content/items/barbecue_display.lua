return {
    id = 2026,
    name = "烤全羊架",
    description = "镇室之宝，每天都莫名其妙瘦一圈。",
    cost = 115,
    gives = { study = { 1, 2 } },
    improves = { "barbecue_desk" },
    footprint = { 5, 1.8 },
}
