return {
    id = 2031,
    name = "花式吊灯",
    description = "灯光打得好，菜就成功了一半。",
    cost = 50,
    gives = { mood = 0.3 },
    improves = { "desks", "reading_table", "exercises" },
    footprint = { 2.6, 2.8 },
    hung = { 4.6, 7 },
}
