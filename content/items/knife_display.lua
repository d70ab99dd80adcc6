return {
    id = 2023,
    name = "刀具架",
    description = "每把刀都有名字，最大的叫“小可爱”。",
    cost = 70,
    gives = { study = { 1, 2 } },
    improves = { "knife_desk" },
    footprint = { 5, 1.8 },
}
