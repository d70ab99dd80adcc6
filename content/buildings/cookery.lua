return {
    id = 9,
    name = "烹饪楼",
    description = "六门手艺，一栋楼的香味。",
    cost = 6000,
    needs = { "study", "satiety" },
    rooms = {
        "pastry_room",
        "toilet_room",
        "knife_room",
        "stir_fry_room",
        "carving_room",
        "barbecue_room",
        "bar_room",
    },
}
