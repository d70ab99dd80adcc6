return {
    id = 1017,
    name = "静物台",
    description = "这个苹果已经被画了三个学期。",
    cost = 165,
    gives = { study = { 5, 8 } },
    footprint = { 3.4, 1.6 },
    points = {
        { role = "teacher", act = { 0, 0, -1.6 }, facing = 0, action = "sketch" },
    },
}
