return {
    id = 1034,
    name = "登记处",
    description = "签下名字，青春就算开始了。",
    cost = 60,
    seconds = { 4, 2 },
    footprint = { 4.4, 3.4 },
    points = {
        { act = { 0, 0, 2.5 }, facing = 180, action = "sign" },
        {
            role = "registrar", act = { 0, 0, -0.9 }, facing = 0, walk = { 0, -2.6 },
            action = "stamp",
        },
    },
}
