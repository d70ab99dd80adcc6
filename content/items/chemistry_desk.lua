return {
    id = 1012,
    name = "实验台",
    description = "颜色变了是科学，眉毛没了是教训。",
    group = "desks",
    cost = 60,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 } },
    footprint = { 4.6, 2 },
    points = {
        { act = { -1.15, 0, 1.8 }, facing = 180, action = "experiment" },
        { act = { 1.15, 0, 1.8 }, facing = 180, action = "experiment" },
    },
}
