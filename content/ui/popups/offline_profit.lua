-- What the school earned while the player was away.
local banner = require("lib.banner")
local offer = require("lib.ui.offer")
local ui = require("lib.ui")
local theme = ui.theme

local picture = banner.picture("#FFB347", { banner.rays(0, -40), banner.confetti() }, {
    ui.art.emoji("💰", 150, { 0, 10 }),
    banner.coins(3, -56),
    banner.coins(3, 56),
    banner.person("girl1", "cheer", -196, -20),
    banner.person("boy1", "wave", 196, 20),
})

local doubled = ui.panel({
    "Doubled",
    color = theme.red,
    radius = 18,
    size = { 170, 38 },
    anchor = "top_right",
    at = { 6, 24 },
    ui.text({ font = 24, color = theme.white, wraps = false, inset = { 10, 0, 10, 0 } }),
})

return {
    ["Prefabs/UI/Popups/OfflineProfit"] = ui.popup({
        "OfflineProfit",
        title = "欢迎回来",
        size = { 620, 750 },
        on_close = false,
        with = {
            type = "OfflineProfit", adBtn = "#Watch", offlineTip = "#Away",
            offlineTipText = "#Amount/Caption", offlineProfitText = "#Amount/Text",
            doubleEarnText = "#Doubled/Text", maxTimeTipText = "#Limit",
        },
        offer.banner(picture),
        offer.words("Away", 270, 72, { font = 27 }),
        offer.sum(350),
        offer.words("Limit", 462, 40, { font = 22, color = theme.muted, bold = false }),
        offer.buttons({ text = "领取", color = theme.gold, on_click = "OnClose" },
            { text = "双倍领取", on_click = "WatchAd", doubled }),
    }),
}
