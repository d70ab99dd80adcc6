return {
    id = 1038,
    name = "水果摊",
    description = "保熟，不甜不要钱。",
    group = "goods",
    cost = 80,
    earns = 1.6,
    seconds = { 3, 2 },
    gives = { mood = 4, health = 5 },
    footprint = { 5, 2.4 },
    points = {
        { act = { -1.2, 0, 2 }, facing = 180, action = "browse" },
        { act = { 1.2, 0, 2 }, facing = 180, action = "browse" },
    },
}
