-- The fish claims to be an old boy, and has brought a donation.
return {
    buildings = { "registration" },
    picture = { item = "registration_desk", color = "#58B4F5", cast = { "DengJiYuan_1" } },
    normal = {
        title = "神秘校友", emoji = "🎓", button = "我去迎接",
        story = "一条锦鲤自称是本校第一届毕业生，说当年就住在喷泉里，想回来捐点钱。",
    },
    success = {
        title = "校友捐款", emoji = "💰", button = "收下了",
        story = "档案里查不到它，但支票是真的。学校当场决定：它就是杰出校友。",
        awards = { { "money", 5 }, { "money", 7 } },
    },
    fail = {
        title = "校友走了", emoji = "💨", button = "下次一定",
        story = "它在门口等了一分钟。鱼的记忆只有七秒，它已经忘了自己是来干什么的。",
    },
}
