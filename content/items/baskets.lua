return {
    id = 1063,
    name = "购物篮",
    description = "本来只想买瓶水的。",
    cost = 40,
    earns = 0.8,
    gives = { mood = 1 },
    improves = { "goods" },
    footprint = { 2.2, 1.8 },
}
