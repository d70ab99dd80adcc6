return {
    id = 2028,
    name = "教学大屏",
    description = "高清慢放，连葱花落下都看得清。",
    cost = 90,
    gives = { study = { 2, 3 } },
    improves = { "desks" },
    footprint = { 7, 0.6 },
    hung = { 2.6, 6.6 },
}
