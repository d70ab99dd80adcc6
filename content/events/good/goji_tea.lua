-- The fish lectures on healthy living.
return {
    buildings = { "clinic" },
    picture = { item = "consulting_desk", color = "#58CFC0", cast = { "YiSheng_0" } },
    normal = {
        title = "养生大师", emoji = "🍵", button = "去听讲座",
        story = "一条号称活了两百岁的锦鲤，要在医务室公开它的长寿秘诀。",
    },
    success = {
        title = "多喝热水", emoji = "💪", button = "记下了",
        story = "秘诀是：多喝水，多游泳，别想太多。校医连夜把它抄进了处方。",
        awards = { { "health", 15 }, { "speed", 1.5 } },
    },
    fail = {
        title = "讲座取消", emoji = "🎮", button = "早点睡",
        story = "一个听众也没有。大师叹了口气，回去熬夜打游戏了。",
    },
}
