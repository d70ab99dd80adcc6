-- The kinds of people. Staff with a `fee` are hired by the player and draw a `wage` every game
-- hour; other staff come by themselves. Staff work in `buildings` (the first of them that a campus
-- has), one at each of the `items`. The hiring list is in this order.
return {
    { "student", name = "学生", description = "吃饭，睡觉，上课，偶尔思考人生。" },
    {
        "teacher", name = "老师", description = "“我再讲两分钟。”讲台上有老师，学识涨得更快。",
        fee = 150, wage = 6, buildings = { "office", "chefs_office" }, items = { "workstation" },
    },
    {
        "cook", name = "厨师", description = "灶前有人，饭菜才更顶饱。",
        fee = 200, wage = 8, buildings = { "canteen" },
        items = { "gas_stove", "oven", "deep_fryer" },
    },
    {
        "cashier", name = "收银员", description = "扫码的手速，全校第一。",
        fee = 250, wage = 8, buildings = { "shop" }, items = { "till" },
    },
    {
        "courier", name = "快递员", description = "三百个包裹里，一眼找到你的那个。",
        fee = 400, wage = 10, buildings = { "parcel_station" }, items = { "parcel_counter" },
    },
    {
        "doctor", name = "校医", description = "医术高明，字迹成谜。",
        fee = 600, wage = 14, buildings = { "clinic" },
        items = { "consulting_desk", "eye_desk", "dental_desk", "x_ray" },
    },
    { "supervisor", name = "宿管阿姨", description = "记得住每一张晚归的脸。" },
    {
        "server", name = "打饭阿姨", description = "一勺下去，抖掉半勺。",
        buildings = { "canteen" }, items = { "serving_counter" },
    },
    {
        "registrar", name = "登记员", description = "盖章的声音，就是开学的声音。",
        buildings = { "registration" }, items = { "registration_desk" },
    },
    {
        "librarian", name = "图书管理员", description = "走路没有声音，据说是位扫地高僧。",
        fee = 3000, wage = 30, buildings = { "library" }, items = { "library_desk" },
    },
    { "visitor", name = "访客", description = "说是来参观，其实是来吃食堂。" },
}
