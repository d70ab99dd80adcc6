-- A new student wants to go home.
return {
    building = "registration",
    students = { "cry" },
    picture = {
        item = "waiting_chairs", color = "#6FA8F0", pose = "sob",
        cast = { "girl4" },
    },
    normal = {
        title = "想家了", emoji = "🏠", button = "我去哄哄",
        story = "有位同学在报到处放声大哭，说想妈妈，更想妈妈做的糖醋排骨。",
    },
    success = {
        title = "破涕为笑", emoji = "🀄", button = "乖",
        story = "你帮忙拨通了家里的电话，得知卧室已经改成了麻将房。忽然就不想家了。",
        awards = { { "mood", 50 }, { "diamond", 5 } },
    },
    fail = {
        title = "越哭越响", emoji = "😭", button = "递张纸巾",
        story = "哭声传遍了全校。路过的人都以为期末成绩提前出来了。",
        awards = { { "mood", -40 } },
    },
}
