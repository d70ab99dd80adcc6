-- The fish reviews the canteen.
return {
    buildings = { "canteen" },
    picture = { item = "serving_counter", color = "#FF9A5C", cast = { "ChuShi_0" } },
    normal = {
        title = "美食博主", emoji = "🍽️", button = "好好招待",
        story = "百万粉丝的锦鲤来食堂探店了！大厨正悄悄把“红烧鱼”从菜单上划掉。",
    },
    success = {
        title = "五星好评", emoji = "⭐", button = "开门迎客",
        story = "“番茄炒蛋里居然真的有蛋！”视频一发，食堂的队排到了校门口。",
        awards = { { "takings", 2 }, { "speed", 1.5 } },
    },
    fail = {
        title = "连夜跑路", emoji = "😱", button = "误会啊",
        story = "没人招呼它，它自己逛进了后厨，看见了那口酸菜鱼的锅。",
    },
}
