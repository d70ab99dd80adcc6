-- A chilli-stick eating contest goes wrong.
return {
    building = "shop",
    students = { "bellyache", "bellyache" },
    picture = {
        item = "shop_shelf", color = "#F5655B", pose = "clutch",
        cast = { "boy6", "boy9" },
    },
    normal = {
        title = "辣条大赛", emoji = "🌶️", button = "送牛奶去",
        story = "两位同学比赛谁吃的魔鬼辣条多。目前比分十八比十八，都说“一点也不辣”。",
    },
    success = {
        title = "并列冠军", emoji = "🥛", button = "下不为例",
        story = "两盒冰牛奶及时赶到。两位冠军肿着嘴唇表示，晚饭可以省了。",
        awards = { { "satiety", 50 } },
    },
    fail = {
        title = "一泻千里", emoji = "🚽", button = "多喝热水",
        story = "比赛的下半场转移到了厕所。这一天吃的，算是全白吃了。",
        awards = { { "satiety", -50 } },
    },
}
