-- The game's own rewarded advert: posters for the businesses of its campus, which take turns.
local sky, ui = require("lib.ui.sky"), require("lib.ui")

local art, theme = ui.art, ui.theme

local POSTERS = {
    {
        name = "马洛芬大食堂", slogan = "阿姨的手，从来不抖", small = "今日加鸡腿，去晚了只剩汤",
        star = "🍜", around = { "🍗", "🥟", "🍳", "🥦" }, colors = { "#F5683D", "#FFD06B" },
    },
    {
        name = "早八闹钟", slogan = "叫不醒你，就叫醒全楼", small = "宿管阿姨倾情推荐",
        star = "⏰", around = { "💤", "🌞", "🐓", "🎵" }, colors = { "#5A4FD0", "#8FD0FF" },
    },
    {
        name = "学霸奶茶", slogan = "三分糖，十分努力", small = "第二杯半价，同桌就是这么来的",
        star = "🧋", around = { "🍓", "📚", "💯", "🍰" }, colors = { "#EE5C96", "#FFD3B8" },
    },
}
local SPOTS = { { -245, 160, 14 }, { 250, 140, -12 }, { -235, -160, -10 }, { 240, -175, 12 } }

local function poster(index, text)
    local extras = {}
    for place, emoji in ipairs(text.around) do
        local x, y, lean = table.unpack(SPOTS[place])
        extras[place] = ui.image({ emoji = emoji, size = 110, at = { x, y }, rotation = lean })
    end
    local plate = art.sprite(380, {
        art.ellipse(380, nil, "#FFFFFF50"),
        art.ellipse(330, nil, theme.white),
        art.emoji(text.star, 220),
    })
    return ui.node({
        "Poster" .. index,
        anchor = "fill",
        active = false,
        sky.wash(table.unpack(text.colors)),
        sky.rays({ 0.5, 0.54 }, 1000),
        ui.image({ "Product", sprite = plate, size = 380, anchor = { 0.5, 0.54 }, extras }),
        sky.headline({ "Name", text = text.name, font = 92, anchor = { 0.5, 0.8 } }),
        ui.ribbon({
            "Slogan", text = text.slogan, color = theme.indigo, size = { 620, 96 },
            anchor = { 0.5, 0.29 },
        }),
        ui.text({ "SmallPrint", text = text.small, font = 30, anchor = { 0.5, 0.225 } }),
    })
end

local posters, paths = {}, {}
for index, text in ipairs(POSTERS) do
    posters[index], paths[index] = poster(index, text), "Poster" .. index
end

local playing = ui.node({
    "Playing",
    anchor = "fill",
    ui.chip({
        "Countdown", icon = "⏳", color = theme.glass, text_color = theme.white,
        size = { 130, 64 }, anchor = "top_left", at = { 24, -28 },
    }),
    ui.button({
        "Skip", text = "跳过", color = theme.white, on_click = "Skip", size = { 150, 72 },
        anchor = "top_right", at = { -24, -24 },
    }),
    ui.text({ "Hint", text = "看完即可领奖，跳过就没有啦", anchor = "bottom", at = { 0, 130 } }),
    ui.bar({ "Bar", size = { 560, 28 }, anchor = "bottom", at = { 0, 86 } }),
})

local finished = ui.node({
    "Finished",
    anchor = "fill",
    active = false,
    ui.round_button({
        "Close", icon = "close", color = theme.red, on_click = "Close", anchor = "top_right",
        at = { -24, -24 },
    }),
    ui.button({
        "Claim", text = "关闭并领奖", on_click = "Close", size = { 380, 100 }, anchor = "bottom",
        at = { 0, 76 },
    }),
})

return {
    ["Prefabs/UI/AdvertCard"] = ui.canvas({
        "AdvertCard",
        order = 90,
        with = {
            type = "AdvertCard", posters = paths, countdown = "#Countdown/Text", bar = "#Bar",
            playing = "Playing", finished = "Finished",
        },
        posters,
        playing,
        finished,
        ui.text({ "Mark", text = "广告", font = 22, anchor = "bottom_left", at = { 20, 14 } }),
    }),
}
