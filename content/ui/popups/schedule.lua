-- The timetable, under a header that shows what the students are doing now.
local lists, ui = require("lib.ui.lists"), require("lib.ui")
local art, theme = ui.art, ui.theme

local function period(options, pill, pill_text)
    options[2] = {
        ui.image({ size = 76, anchor = "left", at = { 14, 2 } }),
        ui.node({
            "middle",
            inset = { 104, 0, 14, 0 },
            lists.line("Text", 0, 12, 280, 30),
            lists.line("des", 0, 58, 470, 22, theme.muted),
        }),
        ui.panel({
            "time_bg",
            color = pill,
            radius = 18,
            anchor = "top_right",
            at = { -14, -15 },
            size = { 190, 36 },
            ui.text({ font = 23, color = pill_text, wraps = false, anchor = "fill" }),
        }),
    }
    return ui.card(options)
end

local now = ui.panel({
    "Now",
    color = { "#7CC0FA", "#4C9BEE" },
    radius = 24,
    anchor = "top_edge",
    size = { 0, 254 },
    ui.text({ "Time", font = 52, outline = "#2A6BB8", anchor = "top_left", at = { 24, -6 } }),
    ui.row({
        "Doing",
        anchor = "top_right",
        at = { -22, -20 },
        gap = 10,
        ui.text({ "Lead", text = "现在该", font = 26, color = theme.white }),
        ui.text({ "Name", font = 36, color = "#FFE777", outline = "#2A6BB8" }),
    }),
    ui.bar({
        "TimeBar",
        anchor = "top",
        at = { 0, -82 },
        size = { 592, 40 },
        track = "#2A5FA8",
        ui.row({
            "Activity",
            gap = 8,
            ui.image({ size = 32 }),
            ui.text({ font = 24, outline = true }),
        }),
    }),
    period({ "Current", anchor = "bottom", at = { 0, 12 }, size = { 596, 108 } },
        theme.green, theme.white),
})

local resources = {}
resources["Prefabs/UI/Popups/Schedule"] = ui.popup({
    "Schedule",
    title = "作息时间表",
    size = { 680, 1060 },
    at = { 0, -30 },
    on_show = "OnShow",
    on_close = "Close",
    with = {
        type = "Schedule",
        TitleText = "#Doing/Name",
        TimeText = "#Now/Time",
        timeBar = "#TimeBar",
        CurTargetScheduleItem = "#Current",
        ScrollView = "#ScrollView",
        items = lists.rows(period({ "Period", size = { 620, 108 } }, theme.well), "#ScrollView"),
    },
    now,
    ui.scroll({ inset = { 0, 268, 0, 0 }, gap = 10 }),
})

for id, entry in ipairs(require("lib.ui.schedule_icons")) do
    resources["Image/CurScheduleIcon/" .. id] = art.icon(entry.emoji)
    resources["Image/ScheduleIcon/" .. id] =
        art.sprite(76, { art.ellipse(76, nil, "#E6E9FB"), art.emoji(entry.emoji, 52) })
end

return resources
