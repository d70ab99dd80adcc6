return {
    id = 1001,
    name = "双层床",
    description = "上铺离梦想近，下铺离门口近。每张床多收两名学生。",
    cost = 100,
    earns = 8,
    gives = { mood = 10, health = 14 },
    footprint = { 3, 5.8 },
    points = {
        { act = { 0, 1.1, 0 }, facing = 0, walk = { 0.8, 3.8 }, action = "sleep" },
        { act = { 0, 4.3, 0 }, facing = 0, walk = { -0.8, 3.8 }, action = "sleep" },
    },
}
