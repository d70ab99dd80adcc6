-- Each campus's day. Staff are there and doors are open during `open`; students come during the
-- `hours`. Washing, sleep, meals, classes and free time cover the whole day between them, since the
-- clock's caption shows one of those five.
local ENTRIES = {
    washing = {
        name = "洗漱", description = "刷牙洗脸，重新做人。", rooms = { "washroom", "laundry" },
    },
    registration = {
        name = "新生报到", description = "有空床，就有新同学。", rooms = { "registration" },
    },
    sleep = { name = "睡觉", description = "熄灯了，被窝里的手机也请熄灯。", rooms = { "bedroom" } },
    meals = { name = "吃饭", description = "干饭不积极，思想有问题。", rooms = { "canteen" } },
    classes = {
        name = "上课", description = "这是一道送分题。", rooms = { "classroom", "office", "toilet" },
    },
    shopping = { name = "购物", description = "就看看，不买。（买了）", rooms = { "shop" } },
    parcels = { name = "取快递", description = "您的快乐已到站。", rooms = { "parcels" } },
    doctor = { name = "看医生", description = "小病早治，作业照交。", rooms = { "clinic" } },
    free_time = {
        name = "自由活动", description = "想去哪儿就去哪儿，校门除外。",
        rooms = { "bedroom", "supervisor", "laundry", "toilet" },
    },
    sport = { name = "体育锻炼", description = "今天体育老师没有生病。", rooms = { "gym" } },
    library = { name = "泡图书馆", description = "书中自有红烧肉。", rooms = { "library" } },
}

return {
    entries = ENTRIES,
    campuses = {
        {
            { "washing", open = { 6, 23 }, hours = { { 6, 7 }, { 21, 23 } } },
            { "registration", open = { 6, 22 }, hours = { { 7, 21 } } },
            { "sleep", open = { 23, 6 }, hours = { { 23, 6 } } },
            { "meals", open = { 6, 21 }, hours = { { 7, 9 }, { 12, 14 }, { 18, 20 } } },
            { "classes", open = { 7, 18 }, hours = { { 9, 12 }, { 14, 17 } } },
            { "shopping", open = { 7, 22 }, hours = { { 8, 14 }, { 17, 21 } } },
            { "parcels", open = { 10, 22 }, hours = { { 11, 21 } } },
            { "doctor", open = { 7, 22 }, hours = { { 8, 21 } } },
            { "free_time", open = { 0, 24 }, hours = { { 17, 18 }, { 20, 21 } } },
        },
        {
            { "washing", open = { 6, 23 }, hours = { { 6, 7 }, { 22, 23 } } },
            { "registration", open = { 6, 22 }, hours = { { 7, 21 } } },
            { "sleep", open = { 23, 6 }, hours = { { 23, 6 } } },
            { "meals", open = { 6, 22 }, hours = { { 7, 9 }, { 12, 14 }, { 19, 21 } } },
            { "classes", open = { 7, 18 }, hours = { { 9, 12 }, { 14, 17 } } },
            { "shopping", open = { 11, 23 }, hours = { { 12, 22 } } },
            { "parcels", open = { 10, 22 }, hours = { { 11, 21 } } },
            { "doctor", open = { 7, 22 }, hours = { { 8, 21 } } },
            { "free_time", open = { 0, 24 }, hours = { { 17, 19 }, { 21, 22 } } },
            { "sport", open = { 7, 22 }, hours = { { 8, 22 } } },
            { "library", open = { 7, 23 }, hours = { { 8, 22 } } },
        },
    },
}
