return {
    id = 10,
    name = "体育馆",
    description = "好厨师，先得有一副好胳膊。",
    cost = 40000,
    needs = { "health", "mood" },
    rooms = { "gym_hall" },
}
