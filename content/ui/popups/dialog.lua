-- One step of a special event: its picture, its story, and what comes of it.
local awards = require("lib.event_awards")
local offer = require("lib.ui.offer")
local ui = require("lib.ui")

local icons = {}
for _, award in pairs(awards) do
    icons[#icons + 1] = { type = award.id, sprite = award.icon }
end
table.sort(icons, function(a, b) return a.type < b.type end)

local function words(name)
    return ui.text({ name, font = 32, color = "#D9730A", wraps = false, size = { 100, 56 } })
end

return {
    ["Prefabs/UI/Popups/Dialog"] = ui.popup({
        "Dialog",
        title = "校园快讯",
        size = { 620, 750 },
        on_close = false,
        labels = { "#Title/Text", "#Story", "#Award" },
        images = { "#Banner" },
        buttons = { "#Plain", "#Watch" },
        with = { type = "Dialog", icons = icons },
        offer.banner(),
        offer.words("Story", 270, 140, { font = 29, bold = false, align = "Left" }),
        ui.card({
            anchor = "top",
            at = { 0, -420 },
            size = { offer.WIDTH, 96 },
            ui.text({
                "Award",
                inset = { 0, 0, 0, 5 },
                with = {
                    type = "Stack", direction = "Row", along = "Center", across = "Center",
                    spacing = 8,
                },
                words("text1"),
                ui.image({ "img", max_size = 52 }),
                words("text2"),
            }),
        }),
        offer.buttons({ text = "好的", color = ui.theme.gold }, { text = "双倍领取" }),
    }),
}
