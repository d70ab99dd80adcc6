-- The picture of each entry of the timetables, in the order of their ids.
return {
    { name = "XiShu", emoji = "🚿" },
    { name = "BaoDao", emoji = "📝" },
    { name = "ShuiJiao", emoji = "😴" },
    { name = "ChiFan", emoji = "🍚" },
    { name = "ShangKe", emoji = "📖" },
    { name = "GouWu", emoji = "🛒" },
    { name = "KuaiDi", emoji = "📦" },
    { name = "YiSheng", emoji = "💊" },
    { name = "ZiYouHuoDong", emoji = "🎈" },
    { name = "TiYuHuoDong", emoji = "🏀" },
    { name = "TuShuGuan", emoji = "📚" },
}
