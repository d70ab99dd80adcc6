return {
    id = 1052,
    name = "自助食物架",
    description = "盘子有多大，全看你的堆叠技术。",
    cost = 90,
    earns = 1.1,
    seconds = { 2.5, 1.6 },
    gives = { satiety = 11 },
    footprint = { 6, 2.2 },
    points = {
        { act = { -1.5, 0, 1.9 }, facing = 180, action = "browse", keeps = "tray" },
        { act = { 1.5, 0, 1.9 }, facing = 180, action = "browse", keeps = "tray" },
        { act = { -1.5, 0, -1.9 }, facing = 0, action = "browse", keeps = "tray" },
        { act = { 1.5, 0, -1.9 }, facing = 0, action = "browse", keeps = "tray" },
    },
}
