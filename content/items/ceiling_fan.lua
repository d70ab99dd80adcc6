return {
    id = 1054,
    name = "吊扇",
    description = "每个人都担心过它会掉下来。",
    cost = 40,
    earns = 2,
    gives = { health = 1 },
    improves = { "washing_machine", "dining_table", "parcel_counter" },
    footprint = { 3.6, 3.6 },
    hung = { 5.6, 7 },
}
