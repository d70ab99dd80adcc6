return {
    id = 4,
    name = "教学楼",
    description = "学生在这里增长学识，学成之后清晨毕业。",
    cost = 300,
    needs = { "study" },
    rooms = {
        "classroom",
        "toilet_room",
        "chemistry_room",
        "music_room",
        "computer_room",
        "art_room",
    },
}
