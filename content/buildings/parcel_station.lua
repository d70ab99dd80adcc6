return {
    id = 6,
    name = "快递站",
    description = "全校学生每天最惦记的地方。",
    cost = 2800,
    needs = { "mood" },
    rooms = { "parcel_room" },
}
