-- The music and sound switches, and the device's id.
local ui = require("lib.ui")
local theme = ui.theme

local function switch_row(name, icon, action)
    return ui.card({
        name,
        size = { 520, 116 },
        ui.icon({ icon = icon, size = 64, anchor = "left", at = { 26, 2 } }),
        ui.text({ font = 34, anchor = "left", at = { 110, 2 } }),
        ui.switch({ on = true, on_change = action, anchor = "right", at = { -24, 2 } }),
    })
end

local device = ui.panel({
    "Device",
    color = theme.well,
    size = { 520, 140 },
    ui.text({ "Heading", text = "设备号", font = 28, anchor = "top_left", at = { 26, -26 } }),
    ui.text({
        "Did",
        text = "暂时没有",
        font = 22,
        color = theme.muted,
        align = "Left",
        wraps = false,
        inset = { 26, 90, 16, 14 },
    }),
    ui.button({
        "Copy",
        text = "复制",
        color = theme.blue,
        on_click = "Copy",
        anchor = "top_right",
        at = { -20, -14 },
        size = { 128, 68 },
    }),
})

local popup = ui.popup({
    "Setting",
    title = "设置",
    size = { 580, 524 },
    with = {
        type = "Setting",
        sheZhiStr = "设置",
        sheZhiText = "#Title/Text",
        yinYueStr = "音乐",
        yinYueText = "#Music/Text",
        MusicToggle = "#Music/Switch",
        yinXiaoStr = "音效",
        yinXiaoText = "#Sound/Text",
        SoundToggle = "#Sound/Switch",
        DidText = "#Did",
    },
    ui.column({
        gap = 14,
        switch_row("Music", "🎵", "OnMusicToggle"),
        switch_row("Sound", "🔊", "OnSoundToggle"),
        device,
    }),
})

return { ["Prefabs/UI/Popups/Setting"] = popup }
