return {
    id = 1020,
    name = "黑板",
    description = "低头捡了支笔，抬头就写满了。",
    cost = 60,
    gives = { study = { 2, 3 } },
    improves = { "desks" },
    footprint = { 9, 0.5 },
    hung = { 2.2, 6.2 },
}
