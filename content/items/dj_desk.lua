return {
    id = 1062,
    name = "打碟台",
    description = "校歌混音版，校长听了都点头。",
    cost = 140,
    gives = { mood = 1 },
    improves = { "music_desk" },
    footprint = { 4.6, 2 },
}
