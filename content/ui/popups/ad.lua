-- Money for an advert, from the schoolmaster, for an empty purse, or from the star pupil's car.
local banner = require("lib.banner")
local offer = require("lib.ui.offer")
local ui = require("lib.ui")
local art, theme = ui.art, ui.theme

local function pitch(desc, tip, button)
    return { desc = desc, tip = tip, watchAdDesc = button }
end

local PAGES = {
    {
        adsType = "Schoolmaster",
        title = "校长来电",
        refuseDesc = "先挂了",
        sp = banner.picture("#6FBF73", banner.rays(-60, -20), {
            banner.coins(4, 130),
            banner.person("schoolmaster", "wave", -130, -18),
            banner.bubble("📞", 10, 66),
        }),
        adDescList = {
            pitch("“喂？老同学愿意赞助一笔，\n条件是看完他公司的宣传片。”", "赞助费", "接受赞助"),
            pitch("“我下棋赢了隔壁校长！\n赌注不多，也就一点办学经费。”", "战利品", "收下经费"),
            pitch("“我在旧西装里摸到一张存折。\n嘘，别告诉我夫人。”", "私房钱", "替他保管"),
        },
    },
    {
        adsType = "LackMoney",
        title = "手头有点紧",
        refuseDesc = "我再攒攒",
        sp = banner.picture("#FF8F8F", banner.rays(90, -20), {
            banner.coins(3, 190),
            art.emoji("🐷", 130, { 50, -46 }),
            art.emoji("🔨", 70, { 130, 44 }),
            banner.person("schoolmaster", "slump", -150, -25),
        }),
        adDescList = {
            pitch("校长盯着他的小猪存钱罐看了很久：\n“为了孩子们，砸吧。”", "应急款", "含泪砸开"),
            pitch("会计翻遍了沙发缝和旧信封，\n居然真的凑出了一笔。", "应急款", "江湖救急"),
        },
    },
    {
        adsType = "Car",
        title = "学霸返校",
        refuseDesc = "心领了",
        sp = banner.picture("#58B4F5", banner.rays(0, -20), {
            { snapshot = { model = "Models/Vehicles/Limousine", pitch = 14, turn = 58 }, size = 350,
                at = { -76, -22 } },
            banner.person("boy12", "wave", 180, 20),
        }),
        adDescList = {
            pitch("“当年多亏食堂阿姨多给的那勺肉，\n才有我的今天。一点心意！”", "校友捐款", "欢迎回家"),
            pitch("“老师，这是我欠了十年的班费，\n连本带利。”", "补交班费", "这就入账"),
            pitch("“车是租的，但捐款是真的。\n能让我在校门口拍张照吗？”", "校友捐款", "随便拍"),
        },
    },
}

return {
    ["Prefabs/UI/Popups/AD"] = ui.popup({
        "AD",
        title = "校长来电",
        size = { 620, 730 },
        on_close = "OnClose",
        with = {
            type = "AD", Domains = PAGES, titleText = "#Title/Text", IconImg = "#Banner",
            desText = "#Story", tipText = "#Amount/Caption", awardText = "#Amount/Text",
            adBtn = "#Watch", watchAdText = "#Watch/Label", refuseText = "#Plain/Label",
        },
        offer.banner(),
        offer.words("Story", 272, 108, { font = 29, bold = false }),
        offer.sum(392, "赞助费"),
        offer.buttons({ text = "不用了", color = theme.grey, on_click = "RefuseBtn" },
            { text = "领取", on_click = "WatchAd" }),
    }),
}
