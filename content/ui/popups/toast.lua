-- A short message over everything else, which takes no taps.
local ui = require("lib.ui")

return {
    ["Prefabs/UI/Popups/Toast"] = ui.popup({
        "Toast",
        size = { 640, 100 },
        at = { 0, 160 },
        bare = true,
        dim = false,
        queued = false,
        taps = false,
        with = { type = "Toast", mText = "#Text" },
        ui.column({
            "Body",
            size = { 600, 0 },
            fit = "Height",
            padding = { 30, 24, 30, 24 },
            across = "Stretch",
            with = { type = "Image", sprite = ui.art.rounded(32), color = "#1B2048EE" },
            ui.text({ font = 30, color = ui.theme.white, fit = "Height" }),
        }),
    }),
}
