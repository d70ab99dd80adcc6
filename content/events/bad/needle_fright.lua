-- The toughest boy in school meets a needle.
return {
    building = "clinic",
    students = { "cry" },
    picture = {
        item = "sickbed", color = "#4FB8C8", pose = "sob",
        cast = { "boy6" },
    },
    normal = {
        title = "猛男落泪", emoji = "💉", button = "我去看看",
        story = "一米九的篮球队长抱着医务室的门框不撒手。校医手里其实只是根棉签。",
    },
    success = {
        title = "勇敢宝宝", emoji = "🍭", button = "真棒",
        story = "一根棒棒糖解决了问题。他还问，能不能再要一朵小红花。",
        awards = { { "health", 50 } },
    },
    fail = {
        title = "落荒而逃", emoji = "🤧", button = "阿嚏",
        story = "他穿着一只鞋绕学校跑了三圈，小感冒成功升级成了重感冒。",
        awards = { { "health", -40 } },
    },
}
