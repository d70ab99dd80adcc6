-- The list of open tasks.
local lists, ui = require("lib.ui.lists"), require("lib.ui")
local theme = ui.theme

local row = ui.card({
    "TaskRow",
    size = { 600, 204 },
    ui.node({
        "detail_group",
        inset = { 26, 14, 22, 22 },
        ui.text({ "des", font = 30, align = "Left", anchor = "top_edge", size = { 0, 78 } }),
        ui.row({
            "award_group",
            anchor = "bottom_left",
            at = { 0, 38 },
            gap = 6,
            ui.text({ font = 22, color = theme.muted }),
            ui.image({ max_size = 36 }),
            ui.text({ "award_text", font = 28, color = "#E8890C" }),
        }),
        ui.node({
            "progress_group",
            anchor = "bottom_left",
            size = { 370, 30 },
            ui.bar({ "progressor", size = { 370, 30 }, track = "#6A71A8" }),
            ui.text({ "progress_target_text", font = 21, outline = true, anchor = "fill" }),
        }),
    }),
    -- White, since the controller colours it.
    ui.button({
        text = "",
        color = theme.white,
        anchor = "bottom_right",
        at = { -20, 20 },
        size = { 164, 76 },
    }),
})

local popup = ui.popup({
    "Task",
    title = "任务",
    size = { 660, 820 },
    on_show = "OnShow",
    on_close = "Close",
    with = {
        type = "Task",
        renWuStr = "校长待办",
        renWuText = "#Title/Text",
        desStr = "办完一件，领一份奖励",
        desText = "#Hint",
        items = lists.rows(row, "#ScrollView"),
        AwardIcons = { ui.sprites.money, ui.sprites.diamond },
        allDone = "#AllDone",
    },
    ui.text({ "Hint", font = 26, color = theme.muted, anchor = "top", at = { 0, -4 } }),
    ui.scroll({ inset = { 0, 60, 0, 0 }, gap = 14 }),
    ui.column({
        "AllDone",
        active = false,
        gap = 24,
        ui.icon({ icon = "🏆", size = 160 }),
        ui.text({ text = "这里的事都办完了，校长辛苦啦！", font = 30 }),
    }),
})

return { ["Prefabs/UI/Popups/Task"] = popup }
