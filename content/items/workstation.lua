return {
    id = 1036,
    name = "教师工位",
    description = "左边作业如山，右边枸杞泡茶。每个工位可聘一位老师。",
    cost = 90,
    footprint = { 4.4, 3.2 },
    points = {
        {
            role = "teacher", act = { 0, 0, 0.8 }, facing = 180, walk = { 0, 2.5 },
            action = "type",
        },
    },
}
