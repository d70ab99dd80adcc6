return {
    id = 12,
    name = "名厨楼",
    description = "请来名厨坐镇，徒弟才出得了师。",
    cost = 9000,
    needs = { "study" },
    rooms = { "chefs_staff_room" },
}
