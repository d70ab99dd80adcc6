return {
    id = 1035,
    name = "长椅",
    description = "坐着等，就不算排队。",
    cost = 30,
    footprint = { 6, 1.6 },
    points = {
        { act = { -2, 0, 0 }, facing = 0, walk = { -2, 1.7 }, action = { "sit", "sit_restless" } },
        { act = { 0, 0, 0 }, facing = 0, walk = { 0, 1.7 }, action = "phone" },
        { act = { 2, 0, 0 }, facing = 0, walk = { 2, 1.7 }, action = { "sit", "sit_restless" } },
    },
}
