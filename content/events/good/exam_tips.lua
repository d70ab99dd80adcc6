-- The fish knows what will be in the exam.
return {
    buildings = { "library" },
    picture = { item = "reading_table", color = "#5FCB8B", cast = { "girl7" } },
    normal = {
        title = "考神显灵", emoji = "📖", button = "快去请教",
        story = "锦鲤出现在图书馆，说它昨晚梦见了期末考试的重点。",
    },
    success = {
        title = "全是重点", emoji = "💯", button = "开始背书",
        story = "它从第一页划到了最后一页。大家虽然很生气，但还是都背下来了。",
        awards = { { "study", 4 } },
    },
    fail = {
        title = "梦醒了", emoji = "💤", button = "自己复习",
        story = "等得太久，锦鲤趴在书上睡着了，口水泡糊了唯一的线索。",
    },
}
