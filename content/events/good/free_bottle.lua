-- Every bottle that the fish opens wins another.
return {
    buildings = { "shop" },
    picture = { item = "chiller", color = "#4CC3F0", cast = { "ShouYinYuan_0" } },
    normal = {
        title = "再来一瓶", emoji = "🥤", button = "去沾沾光",
        story = "锦鲤在小卖部连开了四十瓶“再来一瓶”，收银员的笑容正在消失。",
    },
    success = {
        title = "见者有份", emoji = "🎉", button = "干杯",
        story = "它把汽水全分给了同学。大家坚信这家店风水好，路过都要进来买点什么。",
        awards = { { "mood", 10 }, { "takings", 2 } },
    },
    fail = {
        title = "谢谢惠顾", emoji = "😵", button = "嗝",
        story = "第四十一瓶是“谢谢惠顾”。锦鲤深受打击，打着嗝走了。",
    },
}
