return {
    id = 2002,
    name = "面点台",
    description = "失败的作品，一律叫作馒头。",
    group = "desks",
    cost = 50,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, satiety = 1 },
    footprint = { 5, 2.2 },
    points = {
        { act = { -1.25, 0, 1.9 }, facing = 180, action = "knead" },
        { act = { 1.25, 0, 1.9 }, facing = 180, action = "knead" },
    },
}
