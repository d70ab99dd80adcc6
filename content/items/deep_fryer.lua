return {
    id = 1028,
    name = "油炸锅",
    description = "万物裹上面包糠，隔壁同学都馋哭。有厨师才开工。",
    cost = 110,
    earns = 1.4,
    gives = { satiety = 0.5, mood = 0.5 },
    improves = { "serving_counter", "food_rack" },
    footprint = { 3.4, 2.2 },
    points = {
        { role = "cook", act = { 0, 0, 1.9 }, facing = 180, action = "deep_fry" },
    },
}
