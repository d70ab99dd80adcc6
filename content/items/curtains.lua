return {
    id = 1058,
    name = "窗帘",
    description = "挡得住太阳，挡不住窗外的班主任。",
    cost = 30,
    gives = { mood = 0.3 },
    improves = { "desks" },
    footprint = { 5, 0.6 },
    hung = { 2, 6.5 },
}
