return {
    id = 1059,
    name = "吊灯",
    description = "灯一亮，瞌睡就没处躲了。",
    cost = 35,
    gives = { study = { 0.5, 1 } },
    improves = { "desks" },
    footprint = { 2, 2.4 },
    hung = { 4.8, 7 },
}
