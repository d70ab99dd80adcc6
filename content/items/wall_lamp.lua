return {
    id = 1053,
    name = "壁灯",
    description = "留一盏灯，给还在赶作业的人。",
    cost = 25,
    earns = 2,
    gives = { mood = 1 },
    improves = { "bed", "shower" },
    footprint = { 1.4, 1 },
    hung = { 4.4, 6.4 },
}
