return {
    id = 3,
    name = "食堂",
    description = "民以食为天，学生以食堂为天。",
    cost = 500,
    needs = { "satiety" },
    rooms = { "canteen_hall" },
}
