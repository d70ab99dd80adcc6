return {
    id = 7,
    name = "医务室",
    description = "身体是学习的本钱，病倒的学生可是会退学的。",
    cost = 5000,
    needs = { "health" },
    rooms = { "clinic_room" },
}
