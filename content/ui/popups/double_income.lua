-- Time of doubled income for adverts, and diamonds for every third.
local banner = require("lib.banner")
local offer = require("lib.ui.offer")
local ui = require("lib.ui")
local art, theme = ui.art, ui.theme

local picture = banner.picture("#45C48A", banner.rays(0, 0), {
    banner.coins(2, -190),
    banner.coins(5, 160),
    art.letters("X2", 130, { -40, 6 }, "#B5651A"),
    art.letters("X2", 130, { -40, 14 }, { "#FFF6C4", "#FFC933" }),
    art.emoji("✨", 54, { 70, 76 }),
})

local function line(name, anchor, options)
    options[1], options.anchor = name, anchor
    options.at = { anchor:find("left") and 22 or -22, anchor:find("top") and -14 or 16 }
    return ui.text(options)
end

local function block(name, down, children)
    local size = { offer.WIDTH, 150 }
    return ui.card({ name, anchor = "top", at = { 0, -down }, size = size, children })
end

return {
    ["Prefabs/UI/Popups/DoubleIncome"] = ui.popup({
        "DoubleIncome",
        title = "双倍收益",
        size = { 620, 880 },
        on_close = "OnClose",
        with = {
            type = "DoubleIncome", adBtn = "#Watch", durationTimeText = "#Duration",
            leftTimeText = "#TimeLeft/Text", leftTimeBar = "#TimeLeft", maxAddTimeText = "#Most",
            adTimesProgress = "#Adverts", countText = "#Adverts/Text", desText = "#Goal",
            domainText = "#Diamonds/Text", remainingText = "#Remaining",
        },
        offer.banner(picture),
        block("Time", 276, {
            line("Caption", "top_left", { text = "全校收入翻倍，剩余时间", font = 27 }),
            ui.bar({ "TimeLeft", text = "0", size = { 516, 40 }, at = { 0, -2 } }),
            line("Most", "bottom_right", { font = 22, color = theme.muted, bold = false }),
        }),
        block("Bonus", 440, {
            line("Goal", "top_left", { font = 27 }),
            ui.bar({ "Adverts", text = "0/3", color = theme.blue, size = { 380, 40 },
                at = { -68, -2 } }),
            ui.chip({ "Diamonds", icon = "diamond", size = { 124, 52 }, at = { 196, -2 } }),
            line("Remaining", "bottom_left", { font = 22, color = theme.muted, bold = false }),
        }),
        offer.words("Tip", 600, 50, {
            text = "看一段广告，账房先生打算盘都快一倍", font = 24, color = theme.muted, bold = false,
        }),
        ui.button({
            "Watch",
            anchor = "bottom",
            color = theme.blue,
            size = { 420, 100 },
            on_click = "WatchAd",
            ui.row({
                at = { 36, 4 },
                gap = 10,
                ui.text({ text = "翻倍", font = 34, outline = "#00000038" }),
                ui.text({ "Duration", font = 34, color = "#FFF08A", outline = "#00000038" }),
            }),
            ui.icon({ icon = "play", size = 58, anchor = "left", at = { 36, 4 } }),
        }),
    }),
}
