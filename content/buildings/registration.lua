return {
    id = 1,
    name = "报到处",
    description = "只要还有空床，白天就会有新生来报到。",
    cost = 100,
    needs = { "mood" },
    rooms = { "registration_room" },
}
