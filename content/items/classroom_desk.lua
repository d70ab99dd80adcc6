return {
    id = 1010,
    name = "课桌",
    description = "桌上刻着一个“早”字，桌斗里藏着早饭。",
    group = "desks",
    cost = 40,
    seconds = { 22, 18 },
    gives = { study = { 17, 22 } },
    footprint = { 4.6, 3.2 },
    points = {
        { act = { -1.15, 0, 0.8 }, facing = 180, walk = { -1.15, 2.5 }, action = "write" },
        { act = { 1.15, 0, 0.8 }, facing = 180, walk = { 1.15, 2.5 }, action = "read" },
    },
}
