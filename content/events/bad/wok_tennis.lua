-- Woks are not rackets.
return {
    building = "cookery",
    students = { "fight", "shout" },
    picture = {
        item = "stir_fry_lectern", color = "#E8804F", pose = "punch",
        cast = { "boy2", "girl6" },
    },
    normal = {
        title = "颠勺对决", emoji = "🍳", button = "去吹哨",
        story = "两位同学用炒锅打起了羽毛球，球是老师刚煎好的荷包蛋。",
    },
    success = {
        title = "新菜诞生", emoji = "🥇", button = "来一份",
        story = "荷包蛋在空中翻了八十次，火候居然刚刚好。“飞天蛋”成了招牌菜。",
        awards = { { "money", 3 }, { "diamond", 10 } },
    },
    fail = {
        title = "出界了", emoji = "💥", button = "背锅",
        story = "荷包蛋飞出窗外，锅也跟着飞了出去。这口锅，最后还是学校背了。",
        awards = { { "money", -2 } },
    },
}
