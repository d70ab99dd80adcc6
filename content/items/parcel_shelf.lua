return {
    id = 1044,
    name = "快递货架",
    description = "你的件在三排二层，大概吧。",
    cost = 90,
    earns = 3,
    gives = { mood = 1 },
    improves = { "parcel_counter" },
    footprint = { 5.4, 1.8 },
}
