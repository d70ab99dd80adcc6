-- The fish has posted itself to the school.
return {
    buildings = { "parcel_station" },
    picture = { item = "parcel_shelf", color = "#A88BF0", cast = { "KuaiDiYuan_0" } },
    normal = {
        title = "生鲜快递", emoji = "📦", button = "我来签收",
        story = "一个包裹自己走下了货车。面单上写着：“好运一份，请本人签收。”",
    },
    success = {
        title = "好运签收", emoji = "🚚", button = "辛苦了",
        story = "锦鲤为了抵运费，留下来帮忙分拣。别看它手短，扔得是真准。",
        awards = { { "speed", 2 }, { "takings", 2 } },
    },
    fail = {
        title = "退回原址", emoji = "📮", button = "别啊",
        story = "好运超时无人签收，已按原路退回。它临走还给了个差评。",
    },
}
