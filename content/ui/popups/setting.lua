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
    size = { 520, 108 },
    ui.text({ "Did", text = "暂无设备号", font = 22, color = theme.muted, align = "Left",
        inset = { 22, 8, 160, 8 } }),
    ui.button({
        "Copy",
        text = "复制",
        color = theme.blue,
        on_click = "Copy",
        anchor = "right",
        at = { -20, 0 },
        size = { 128, 68 },
    }),
})

local popup = ui.popup({
    "Setting",
    title = "设置",
    size = { 580, 492 },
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
