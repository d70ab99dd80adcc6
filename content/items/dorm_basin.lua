return {
    id = 1005,
    name = "洗手池",
    description = "照镜子十分钟，洗手三秒钟。",
    cost = 40,
    earns = 3,
    seconds = { 4, 2 },
    gives = { clean = 6 },
    footprint = { 2.4, 1.8 },
    points = {
        { role = "anyone", act = { 0, 0, 1.7 }, facing = 180, action = "wash_hands" },
    },
}
