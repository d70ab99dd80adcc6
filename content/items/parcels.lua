return {
    id = 1043,
    name = "包裹堆",
    description = "每个箱子里，都装着一句“再买就剁手”。",
    cost = 70,
    earns = 2.4,
    gives = { mood = 1 },
    improves = { "parcel_counter" },
    footprint = { 4, 3 },
}
