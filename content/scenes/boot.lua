-- The boot scene: the managers that last the whole run, and the loading screen.
local ui = require("lib.ui")

local loading_screen = ui.canvas({
    "LoadingScreen",
    order = 100,
    with = { type = "LoadCtrl", TipText = "#TipText", version = "#Version", bar = "#Bar" },
    ui.image({ "Sky", color = ui.theme.indigo, anchor = "fill" }),
    ui.text({ "Title", text = "马洛芬学院", font = 100, outline = true, anchor = { 0.5, 0.8 } }),
    ui.bar({ "Bar", size = { 560, 40 }, seconds = 0.8, percent = true, anchor = { 0.5, 0.18 } }),
    ui.text({ "TipText", size = { 600, 90 }, outline = true, anchor = { 0.5, 0.1 } }),
    ui.text({ "Version", outline = true, anchor = "bottom_right" }),
})

return {
    ["Scenes/0"] = {
        children = {
            { template = "Prefabs/Managers/AudioManager" },
            { template = "Prefabs/Managers/EffectManager" },
            loading_screen,
        },
    },
}
