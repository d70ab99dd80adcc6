return {
    id = 5,
    name = "小卖部",
    description = "没有一包辣条哄不好的学生，如果有，就两包。",
    cost = 1800,
    needs = { "mood", "satiety" },
    rooms = { "shop_floor" },
}
