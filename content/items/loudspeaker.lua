return {
    id = 1060,
    name = "广播",
    description = "眼保健操，现在开始。",
    cost = 35,
    gives = { health = 0.3 },
    improves = { "desks" },
    footprint = { 1.6, 1.2 },
    hung = { 5, 6.6 },
}
