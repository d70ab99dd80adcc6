return {
    id = 1033,
    name = "打餐台",
    description = "级别越高，阿姨的手越不抖。",
    cost = 80,
    earns = 1,
    seconds = { 1.6, 1 },
    gives = { satiety = 12 },
    footprint = { 5, 2 },
    points = {
        { act = { 0, 0, 1.8 }, facing = 180, action = "talk", keeps = "tray" },
        { role = "server", act = { 0, 0, -1.8 }, facing = 0, action = "serve_food" },
    },
}
