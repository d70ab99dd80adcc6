-- Should tofu pudding be sweet or salty?
return {
    building = "registration",
    students = { "argue", "argue" },
    picture = {
        item = "registration_desk", color = "#F09A4A", pose = "scold",
        cast = { "boy3", "girl2" },
    },
    normal = {
        title = "甜咸之战", emoji = "🥣", button = "我去评理",
        story = "“豆腐脑当然是甜的！”“咸的！”两位同学堵在报到处，已经吵到了第三轮。",
    },
    success = {
        title = "一致对外", emoji = "🍓", button = "真的好吃",
        story = "你说你喜欢加草莓和香菜。两人沉默良久，凑钱请你去看看医生。",
        awards = { { "money", 2 }, { "money", 3 } },
    },
    fail = {
        title = "殃及桌子", emoji = "🔨", button = "认栽",
        story = "辩到激动处，两人同时拍案而起。案没能起来，修理费记在了学校账上。",
        awards = { { "takings", -80 } },
    },
}
