return {
    id = 1061,
    name = "时钟",
    description = "下课前的五分钟，它走得特别慢。",
    cost = 25,
    gives = { study = { 0.5, 1 } },
    improves = { "desks" },
    footprint = { 1.8, 0.4 },
    hung = { 4.6, 6.6 },
}
