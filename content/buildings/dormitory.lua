return {
    id = 2,
    name = "宿舍楼",
    description = "床位越多，学生越多；住得越好，收入越高。",
    cost = 5000,
    needs = { "clean", "mood", "health" },
    rooms = {
        "supervisor_room",
        "laundry",
        "water_room",
        "bedroom",
        "bedroom",
        "bedroom",
        "bedroom",
    },
    -- Students use the laundry and the water room of their own building only, so none may lack one.
    comes_with = 4,
}
