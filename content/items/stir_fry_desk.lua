return {
    id = 2006,
    name = "炒菜台",
    description = "颠勺三千次，总有一次落回锅里。",
    group = "desks",
    cost = 75,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, satiety = 1 },
    footprint = { 5, 2.2 },
    points = {
        { act = { -1.25, 0, 1.9 }, facing = 180, action = "stir_fry" },
        { act = { 1.25, 0, 1.9 }, facing = 180, action = "stir_fry" },
    },
}
