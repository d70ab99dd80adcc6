-- The fish cures the server's famously shaky ladle.
return {
    buildings = { "canteen" },
    picture = { item = "dining_table", color = "#7CC46B", cast = { "ChuShi_1" } },
    normal = {
        title = "祖传秘方", emoji = "🥄", button = "快请神医",
        story = "锦鲤说它有个偏方，专治打饭阿姨多年不愈的手抖。",
    },
    success = {
        title = "手不抖了", emoji = "🍖", button = "开饭啦",
        story = "满满一勺红烧肉，一块都没掉。有同学端着盘子，当场哭了出来。",
        awards = { { "satiety", 12 } },
    },
    fail = {
        title = "抖得更稳", emoji = "🥬", button = "吃点素吧",
        story = "神医等不及先走了。阿姨一着急，把勺里最后一块肉也抖了回去。",
    },
}
