return {
    id = 1027,
    name = "燃气灶",
    description = "月饼炒辣椒的诞生地。有厨师才开工。",
    cost = 70,
    earns = 1,
    gives = { satiety = 1.5 },
    improves = { "serving_counter", "food_rack" },
    footprint = { 3.4, 2.2 },
    points = {
        { role = "cook", act = { 0, 0, 1.9 }, facing = 180, action = "stir_fry" },
    },
}
