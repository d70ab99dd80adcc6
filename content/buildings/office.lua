return {
    id = 8,
    name = "办公楼",
    description = "有了工位才能聘老师，有了老师才学得快。",
    cost = 600,
    needs = { "study" },
    rooms = { "staff_room" },
}
