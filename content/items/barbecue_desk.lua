return {
    id = 2010,
    name = "烧烤台",
    description = "作业还没交，就被同桌吃了。",
    group = "desks",
    cost = 105,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 }, satiety = 1 },
    footprint = { 5, 2.2 },
    points = {
        { act = { -1.25, 0, 1.9 }, facing = 180, action = "grill" },
        { act = { 1.25, 0, 1.9 }, facing = 180, action = "grill" },
    },
}
