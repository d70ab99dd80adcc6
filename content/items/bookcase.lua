return {
    id = 2019,
    name = "书柜",
    description = "最上层那本，从建校起就没人够到过。",
    cost = 80,
    earns = 2.6,
    gives = { mood = 1 },
    improves = { "reading_table" },
    footprint = { 5, 1.4 },
}
