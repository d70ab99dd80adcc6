-- Two students claim one parcel.
return {
    building = "parcel_station",
    students = { "argue", "shout" },
    picture = {
        item = "parcel_shelf", color = "#E0A040", pose = "scold",
        cast = { "girl5", "girl8" },
    },
    normal = {
        title = "真假收件人", emoji = "📦", button = "我去断案",
        story = "一个包裹写着“全校最美收”，两位同学都坚称那是自己的。",
    },
    success = {
        title = "物归原主", emoji = "🧶", button = "阿姨最美",
        story = "拆开一看，是宿管阿姨买的毛线。阿姨很高兴，硬塞给你一份谢礼。",
        awards = { { "diamond", 8 }, { "diamond", 12 } },
    },
    fail = {
        title = "一人一半", emoji = "💸", button = "赔吧",
        story = "包裹被扯成了两半。宿管阿姨拿着订单找上门来，学校只好照价赔偿。",
        awards = { { "money", -2 } },
    },
}
