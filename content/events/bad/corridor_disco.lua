-- A dance craze breaks out during lessons.
return {
    building = "teaching",
    students = { "dance", "dance", "dance" },
    picture = {
        item = "blackboard", color = "#B07CF0", pose = "disco",
        cast = { "boy7", "girl9", "boy10" },
    },
    normal = {
        title = "课间蹦迪", emoji = "🎵", button = "去拔电源",
        story = "英语听力放错成了广场舞神曲，几位同学的身体已经不听使唤。",
    },
    success = {
        title = "寓教于乐", emoji = "🧠", button = "动次打次",
        story = "你把歌词换成了乘法口诀和元素周期表。现在他们想忘都忘不掉。",
        awards = { { "study", 10 } },
    },
    fail = {
        title = "单曲循环", emoji = "🌀", button = "留下来！",
        story = "旋律在脑子里扎了根，把昨天刚背的单词全挤了出去。",
        awards = { { "study", -10 } },
    },
}
