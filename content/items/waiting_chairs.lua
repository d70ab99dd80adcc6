return {
    id = 1047,
    name = "候诊椅",
    description = "等着等着，病好像就好了一半。",
    cost = 50,
    earns = 1.2,
    footprint = { 6, 1.6 },
    points = {
        { act = { -2, 0, 0 }, facing = 0, walk = { -2, 1.7 }, action = { "sit", "sit_restless" } },
        { act = { 0, 0, 0 }, facing = 0, walk = { 0, 1.7 }, action = "phone" },
        { act = { 2, 0, 0 }, facing = 0, walk = { 2, 1.7 }, action = { "sit", "sit_restless" } },
    },
}
