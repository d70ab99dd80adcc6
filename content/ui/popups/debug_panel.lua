-- The developers' short cuts, offered under --debug.
local ui = require("lib.ui")
local theme = ui.theme

-- Each button is a caption, an action of DebugPanel and its argument.
local GROUPS = {
    {
        "💰", "资源", theme.green,
        { "金币+1万", "AddMoney", 1e4 }, { "金币+100万", "AddMoney", 1e6 },
        { "钻石+1000", "AddDiamond", 1000 },
    },
    {
        "🏫", "校园", theme.green,
        { "已建满级", "LvMax", false }, { "全部建满", "LvMax", true }, { "住满学生", "MaxStudent" },
    },
    {
        "⏰", "时间", theme.blue,
        { "+1小时", "AddHour", 1 }, { "+6小时", "AddHour", 6 }, { "离线拉满", "AddOfflineTime" },
    },
    {
        "⏩", "速度", theme.blue,
        { "1倍速", "speedUp", 1 }, { "3倍速", "speedUp", 3 }, { "10倍速", "speedUp", 10 },
    },
    { "📈", "需求", theme.orange },
    { "📉", "需求", theme.orange },
    {
        "📺", "广告", "#8E7BF0",
        { "广告车", "ShowAd", "Car" }, { "老校长", "ShowAd", "Schoolmaster" },
    },
    {
        "👀", "画面", "#8E7BF0",
        { "第一人称开关\n(关)", "OnFirstRoleSwitch" }, { "隐藏界面", "HideUI" },
    },
    {
        "🗑️", "清档", theme.red,
        { "清档，带引导", "ClearData", true }, { "清档，无引导", "ClearData", false },
    },
}

for index, need in ipairs({ "清洁", "饱食", "心情", "健康", "学识" }) do
    table.insert(GROUPS[5], { need .. "满", "MaxStudentProperty", index - 1 })
    if need ~= "学识" then
        table.insert(GROUPS[6], { need .. "低", "MinStudentProperty", index - 1 })
    end
end

local function group_row(group)
    local icon, title, color = table.unpack(group)
    local buttons = {}
    for index = 4, #group do
        local caption, action, argument = table.unpack(group[index])
        buttons[#buttons + 1] = ui.button({
            action,
            text = caption,
            color = color,
            font = 24,
            size = { 0, 78 },
            grow = 1,
            on_click = { action = action, argument = argument },
        })
    end
    return ui.card({
        size = { 620, 98 },
        ui.icon({ icon = icon, size = 44, anchor = "top_left", at = { 18, -10 } }),
        ui.text({ text = title, font = 22, anchor = "bottom_left", at = { 18, 12 } }),
        ui.row({ inset = { 80, 6, 10, 10 }, gap = 6, buttons }),
    })
end

local rows = {}
for index, group in ipairs(GROUPS) do
    rows[index] = group_row(group)
end

local popup = ui.popup({
    "DebugPanel",
    title = "调试面板",
    size = { 680, 1064 },
    at = { 0, -30 },
    with = { type = "DebugPanel" },
    ui.column({ gap = 8, rows }),
})

return { ["Prefabs/UI/Popups/DebugPanel"] = popup }
