return {
    id = 11,
    name = "图书馆",
    description = "不看菜谱看兵法的同学，请往里走。",
    cost = 70000,
    needs = { "mood", "study" },
    rooms = { "library_hall" },
}
