return {
    id = 1007,
    name = "水房龙头",
    description = "一排龙头，一排没睡醒的脸。",
    cost = 50,
    earns = 4,
    seconds = { 3.5, 2.5 },
    gives = { clean = 13 },
    footprint = { 8, 1.8 },
    points = {
        { act = { -3, 0, 1.7 }, facing = 180, action = "brush_teeth" },
        { act = { -1, 0, 1.7 }, facing = 180, action = "wash_face" },
        { act = { 1, 0, 1.7 }, facing = 180, action = "brush_teeth" },
        { act = { 3, 0, 1.7 }, facing = 180, action = "wash_face" },
    },
}
