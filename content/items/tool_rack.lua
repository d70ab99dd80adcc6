return {
    id = 1068,
    name = "工具架",
    description = "十八般兵器，样样对付灰尘。能缩短打扫时间。",
    cost = 45,
    earns = 3,
    seconds = { -1, -5 },
    speeds_sweeping = true,
    footprint = { 3.6, 1.2 },
}
