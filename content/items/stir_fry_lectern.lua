return {
    id = 2005,
    name = "炒菜讲台",
    description = "所谓“适量”，全在老师的手腕里。",
    cost = 112,
    gives = { study = { 5, 8 } },
    footprint = { 5, 2.2 },
    points = {
        { role = "teacher", act = { 0, 0, -1.9 }, facing = 0, action = "stir_fry" },
    },
}
