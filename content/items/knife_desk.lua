return {
    id = 2004,
    name = "切菜台",
    description = "先学切丝，再学贴创可贴。",
    group = "desks",
    cost = 60,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, satiety = 1 },
    footprint = { 5, 2.2 },
    points = {
        { act = { -1.25, 0, 1.9 }, facing = 180, action = "chop" },
        { act = { 1.25, 0, 1.9 }, facing = 180, action = "chop" },
    },
}
