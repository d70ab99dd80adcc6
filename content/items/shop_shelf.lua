return {
    id = 1042,
    name = "零食货架",
    description = "辣条永远放在最顺手的那一层。",
    group = "goods",
    cost = 60,
    earns = 1.2,
    seconds = { 3, 2 },
    gives = { satiety = 3, mood = 6 },
    footprint = { 5, 1.8 },
    points = {
        { act = { -1.2, 0, 1.7 }, facing = 180, action = "browse" },
        { act = { 1.2, 0, 1.7 }, facing = 180, action = "browse" },
    },
}
