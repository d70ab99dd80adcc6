-- Skips the rest of the night for an advert.
local banner = require("lib.banner")
local offer = require("lib.ui.offer")
local ui = require("lib.ui")
local art, theme = ui.art, ui.theme

local picture = banner.picture("#3B3F9E", {
    art.ellipse(420, { 220, -70 }, "#FFB45C", { blur = 220, inside = true }),
    banner.stars(),
    art.emoji("🌞", 140, { 170, -16 }),
}, {
    art.emoji("🌛", 104, { -190, 54 }),
    art.emoji("💤", 52, { -70, 56 }),
    { snapshot = { template = require("baker.catalogue").template(require("items.bed"), 4) },
        size = 170, at = { -110, -48 } },
    art.polygon({ { 10, 22 }, { 38, 0 }, { 10, -22 } }, 4, theme.white),
    art.polygon({ { 46, 22 }, { 74, 0 }, { 46, -22 } }, 4, theme.white),
})

return {
    ["Prefabs/UI/Popups/NightToDay"] = ui.popup({
        "NightToDay",
        title = "跳过黑夜",
        title_color = "#7B6CF0",
        size = { 620, 730 },
        on_close = "OnClose",
        with = { type = "NightToDay", adBtn = "#Watch", money = "#Amount/Text" },
        offer.banner(picture),
        offer.words("Story", 272, 108, {
            text = "同学们都睡了，只剩呼噜声。\n不如快进到 <color=#4C51EA>05:30</color>，顺手领份夜班补贴？",
            font = 29,
            bold = false,
        }),
        offer.sum(392, "夜班补贴"),
        offer.buttons({ text = "再熬一会", color = theme.grey, on_click = "OnClose" },
            { text = "马上天亮", on_click = "WatchAd" }),
    }),
}
