-- The fish offers to pose for the prospectus.
return {
    buildings = { "registration" },
    picture = { item = "waiting_chairs", color = "#FF8FB1", cast = { "girl1" } },
    normal = {
        title = "形象代言", emoji = "📸", button = "给它拍一张",
        story = "锦鲤毛遂自荐，要当招生简章的封面模特，还说自己左脸比较上镜。",
    },
    success = {
        title = "一夜爆红", emoji = "🤩", button = "收下了",
        story = "“转发这份招生简章，逢考必过。”简章被抢光了，连草稿都有人收藏。",
        awards = { { "diamond", 10 }, { "diamond", 15 } },
    },
    fail = {
        title = "档期已满", emoji = "🐠", button = "可惜了",
        story = "摄影师迟迟不到，锦鲤转身去给隔壁水族馆代言了。",
    },
}
