return {
    id = 1026,
    name = "烤箱",
    description = "叮的一声，半个学校都饿了。有厨师才开工。",
    cost = 90,
    earns = 1.2,
    gives = { satiety = 1 },
    improves = { "serving_counter", "food_rack" },
    footprint = { 3.4, 2.2 },
    points = {
        { role = "cook", act = { 0, 0, 1.9 }, facing = 180, action = "knead" },
    },
}
