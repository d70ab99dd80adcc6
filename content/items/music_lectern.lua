return {
    id = 1015,
    name = "钢琴",
    description = "八十八个键，总有一个在调上。",
    cost = 105,
    gives = { study = { 5, 8 } },
    footprint = { 4, 3.2 },
    points = {
        {
            role = "teacher", act = { 0, 0, 0.8 }, facing = 180, walk = { 0, 2.5 },
            action = "piano",
        },
    },
}
