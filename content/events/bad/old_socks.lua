-- A sock has been found in the dormitory.
return {
    building = "dormitory",
    students = { "shout", "cry", "bellyache" },
    picture = {
        item = "washing_machine", color = "#8FBF4A", pose = "clutch",
        cast = { "girl1", "boy2", "boy5" },
    },
    normal = {
        title = "生化危机", emoji = "🧦", button = "捏着鼻子去",
        story = "宿舍床底发现一只能自己站起来的袜子，目击者已经陆续倒下。",
    },
    success = {
        title = "警报解除", emoji = "🛁", button = "空气真甜",
        story = "袜子被三层塑料袋押送出校。幸存的同学们主动洗了三遍澡。",
        awards = { { "clean", 50 } },
    },
    fail = {
        title = "腌入味了", emoji = "🤢", button = "开窗吧",
        story = "没人来管，袜子又找到了它的另一半。现在连蚊子都绕着这几位飞。",
        awards = { { "clean", -50 } },
    },
}
