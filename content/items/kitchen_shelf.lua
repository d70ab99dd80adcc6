return {
    id = 1029,
    name = "置物架",
    description = "油盐酱醋站好队，大厨心里不慌。",
    cost = 50,
    earns = 0.6,
    gives = { satiety = 0.5 },
    improves = { "serving_counter", "food_rack" },
    footprint = { 4, 1.6 },
}
