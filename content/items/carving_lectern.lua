return {
    id = 2007,
    name = "雕刻讲台",
    description = "一根萝卜在这里变成了凤凰。",
    cost = 135,
    gives = { study = { 5, 8 } },
    footprint = { 5, 2.2 },
    points = {
        { role = "teacher", act = { 0, 0, -1.9 }, facing = 0, action = "carve" },
    },
}
