return {
    id = 2027,
    name = "酒柜",
    description = "瓶瓶罐罐闪闪亮，里面全是酸梅汤。",
    cost = 130,
    gives = { study = { 1, 2 } },
    improves = { "bar_desk" },
    footprint = { 5, 1.8 },
}
