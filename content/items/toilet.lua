return {
    id = 1003,
    name = "马桶",
    description = "全寝室最适合思考人生的座位。",
    cost = 50,
    earns = 4,
    seconds = { 5, 3 },
    gives = { clean = 3, health = 3 },
    footprint = { 3, 2.6 },
    points = {
        { role = "anyone", act = { 0, 0, 0.2 }, facing = 0, walk = { 0, 2.2 }, action = "toilet" },
    },
}
