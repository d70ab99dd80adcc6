-- The fish brings the teachers a prize.
return {
    buildings = { "office", "chefs_office" },
    picture = { item = "workstation", color = "#6C7BE0", cast = { "LaoShi_0" } },
    normal = {
        title = "教学大奖", emoji = "🏆", button = "我去认领",
        story = "锦鲤捧着奖杯来找“从不拖堂的老师”。办公室里一片安静。",
    },
    success = {
        title = "实至名归", emoji = "👏", button = "鼓掌",
        story = "终于找到一位！他的获奖感言说“就讲两句”，然后讲了四十分钟。",
        awards = { { "money", 6 }, { "diamond", 20 } },
    },
    fail = {
        title = "奖项空缺", emoji = "⏰", button = "再讲两分钟",
        story = "老师们都还在拖堂，没人赶得上领奖。",
    },
}
