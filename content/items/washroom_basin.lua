return {
    id = 1025,
    name = "公共洗手台",
    description = "洗完手甩同学一脸，是传统礼仪。",
    cost = 45,
    earns = 1,
    seconds = { 2, 1.2 },
    gives = { clean = 5 },
    footprint = { 4.6, 1.8 },
    points = {
        { act = { -1.15, 0, 1.7 }, facing = 180, action = "wash_hands" },
        { act = { 1.15, 0, 1.7 }, facing = 180, action = "wash_hands" },
    },
}
