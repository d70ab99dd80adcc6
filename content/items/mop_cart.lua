return {
    id = 1067,
    name = "拖把车",
    description = "车轮一响，垃圾发慌。能缩短打扫时间。",
    cost = 45,
    earns = 3,
    seconds = { -1, -5 },
    speeds_sweeping = true,
    footprint = { 3, 2 },
}
