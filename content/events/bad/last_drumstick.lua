-- Two students fight over the last drumstick.
return {
    building = "canteen",
    students = { "fight", "fight" },
    picture = {
        item = "serving_counter", color = "#F2705B", pose = "punch",
        cast = { "boy1", "boy8" },
    },
    normal = {
        title = "鸡腿之争", emoji = "🍗", button = "我去劝架",
        story = "食堂只剩最后一只鸡腿，两双筷子同时夹住了它。谁也不打算松手。",
    },
    success = {
        title = "握手言和", emoji = "🤝", button = "深藏功与名",
        story = "你当着他们的面把鸡腿吃了。两人同仇敌忾，成了最好的朋友，还多点了两个菜。",
        awards = { { "money", 2 } },
    },
    fail = {
        title = "两败俱伤", emoji = "🐈", button = "唉",
        story = "两人打得鼻青脸肿。至于鸡腿，早被路过的橘猫叼走了。",
        awards = { { "health", -40 } },
    },
}
