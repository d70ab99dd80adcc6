return {
    id = 0,
    name = "校门",
    description = "进门是新生，出门是校友。",
    cost = 0,
    needs = { "mood" },
    rooms = {},
    hours_of = "registration_room",
}
