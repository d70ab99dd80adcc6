return {
    id = 1008,
    name = "洗衣机",
    description = "进去两只袜子，出来一只。",
    cost = 60,
    earns = 5,
    seconds = { 5, 3 },
    gives = { clean = 12 },
    footprint = { 2.6, 2.6 },
    points = {
        { act = { 0, 0, 2.1 }, facing = 180, action = "laundry" },
    },
}
