-- Hiring and dismissing: a row for each kind of staff.
local lists, ui = require("lib.ui.lists"), require("lib.ui")
local theme = ui.theme

local function wage(name, caption, x)
    return ui.row({
        name,
        anchor = "bottom_left",
        at = { x, 18 },
        gap = 6,
        caption,
        ui.text({ "Amount", font = 24, color = lists.expense }),
    })
end

local row = ui.card({
    "StaffRow",
    size = { 620, 184 },
    with = {
        type = "ZhaoMuItem",
        zongJiStr = "text_158",
        zongJiText = "All/Text",
        Icon = "Portrait/Icon",
        Name = "Name",
        Des = "Des",
        GuYongBtn = "GuYongBtn",
        JieGuBtn = "JieGuBtn",
        sumCountText = "Portrait/Count/Text",
        oneCostText = "One/Amount",
        sumCostText = "All/Amount",
    },
    ui.panel({
        "Portrait",
        color = { "#DDF0FF", "#BFDDFB" },
        anchor = "left",
        at = { 14, 9 },
        size = { 132, 138 },
        ui.image({ "Icon", max_size = 130 }),
        lists.count("Count", -12),
    }),
    lists.line("Name", 162, 12, 270, 32),
    lists.small_print("Des", { anchor = "top_left", at = { 162, -60 }, size = { 274, 66 } }),
    wage("One", ui.text({ text = "时薪", font = 22 }), 162),
    wage("All", ui.text({ font = 22 }), 296),
    ui.button({
        "JieGuBtn",
        text = "",
        color = theme.red,
        font = 26,
        on_click = "JieGu",
        anchor = "bottom_right",
        at = { -14, 14 },
        size = { 160, 64 },
    }),
    lists.price_button({
        "GuYongBtn",
        on_click = "GuYong",
        anchor = "top_right",
        at = { -14, -12 },
        size = { 160, 88 },
    }),
})

local function total(name, icon, anchor)
    return ui.panel({
        name,
        color = theme.well,
        anchor = anchor,
        size = { 304, 92 },
        ui.icon({ icon = icon, size = 58, anchor = "left", at = { 18, 0 } }),
        lists.line("Heading", 92, 8, 200, 22, theme.muted),
        lists.line("Figure", 92, 38, 200, 32),
    })
end

local popup = ui.popup({
    "ZhaoMuYuanGong",
    title = "招募员工",
    size = { 680, 1080 },
    at = { 0, -30 },
    on_show = "OnShow",
    on_close = "Close",
    with = {
        type = "ZhaoMuYuanGong",
        yuanGongStr = "在岗员工",
        yuanGongText = "#Staff/Heading",
        SumWorkersText = "#Staff/Figure",
        zhiChuStr = "工资支出",
        zhiChuText = "#Wages/Heading",
        SumCostText = "#Wages/Figure",
        items = lists.rows(row, "#ScrollView"),
    },
    total("Staff", "💼", "top_left"),
    total("Wages", "money", "top_right"),
    ui.scroll({ inset = { 0, 106, 0, 0 } }),
})

return { ["Prefabs/UI/Popups/ZhaoMuYuanGong"] = popup }
