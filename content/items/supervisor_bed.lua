return {
    id = 1066,
    name = "宿管大床",
    description = "阿姨睡得香，查寝不发火。",
    cost = 70,
    earns = 6,
    footprint = { 4.4, 6 },
}
