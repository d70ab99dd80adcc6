return {
    id = 1070,
    name = "牙科",
    description = "张嘴，啊——昨晚又偷吃糖了吧。",
    group = "treatments",
    cost = 200,
    earns = 5,
    seconds = { 3, 1.6 },
    gives = { health = 26 },
    footprint = { 4.4, 5 },
    points = {
        { act = { 0, 0, 1.7 }, facing = 180, walk = { 0, 3.4 }, action = "sit_talk" },
        {
            role = "doctor", act = { 0, 0, -1.7 }, facing = 0, walk = { 0, -3.4 },
            action = "examine",
        },
    },
}
