return {
    id = 1055,
    name = "画架",
    description = "摆上它，整间教室都有了艺术气息。",
    cost = 80,
    gives = { study = { 1, 2 } },
    improves = { "art_desk" },
    footprint = { 2.6, 2 },
}
