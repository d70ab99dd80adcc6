return {
    id = 2009,
    name = "烧烤讲台",
    description = "没有什么是一顿烧烤教不会的。",
    cost = 158,
    gives = { study = { 5, 8 } },
    footprint = { 5, 2.2 },
    points = {
        { role = "teacher", act = { 0, 0, -1.9 }, facing = 0, action = "grill" },
    },
}
