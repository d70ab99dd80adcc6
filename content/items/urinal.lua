return {
    id = 1022,
    name = "小便池",
    description = "向前一小步，文明一大步。有它分流，隔间也清净。",
    cost = 40,
    earns = 1,
    gives = { clean = 1 },
    improves = { "mens_stall" },
    footprint = { 2.2, 1.4 },
}
