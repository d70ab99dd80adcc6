return {
    id = 2001,
    name = "面点讲台",
    description = "揉面要三光：手光、盆光、吃光。",
    cost = 75,
    gives = { study = { 5, 8 } },
    footprint = { 5, 2.2 },
    points = {
        { role = "teacher", act = { 0, 0, -1.9 }, facing = 0, action = "knead" },
    },
}
