-- The management pop-up: the buildings to buy, the students' needs, and the report with its lists.
local lists, ui = require("lib.ui.lists"), require("lib.ui")
local art, theme = ui.art, ui.theme

local TAB_HEIGHT = 80
local ROW_TINT = "#F1F2FD"

-- The white page that a row of tabs stands on.
local function sheet(options)
    options.color, options.radius = theme.white, 26
    return ui.panel(options)
end

local function tabs(name, y, titles)
    local row, paths = { name, anchor = "top", at = { 0, -y } }, {}
    for index, title in ipairs(titles) do
        local tab, text = table.unpack(title)
        row[index + 1] = ui.tab({ tab, text = text, on = index == 1, on_change = "OnValueChanged" })
        paths[index] = "#" .. tab
    end
    return ui.tabs(row), paths
end

local function hint(text)
    return ui.text({ "Hint", text = text, font = 24, color = theme.muted, anchor = "top",
        at = { 0, -18 } })
end

local function go_button(text, width)
    return ui.node({
        "Container_Btn",
        anchor = "right",
        at = { -14, 2 },
        size = { width, 72 },
        ui.button({ "Btn", text = text, font = 28, size = { width, 72 } }),
    })
end

local function new_buildings()
    local built = art.sprite(84, {
        art.ellipse(84, nil, "#D3F5E2"),
        art.line({ { -20, 0 }, { -6, -15 }, { 21, 16 } }, 11, theme.green),
    })
    local card = ui.card({
        "bg",
        anchor = "fill",
        color = ROW_TINT,
        ui.node({
            "left_group",
            anchor = "left",
            at = { 12, 8 },
            size = 130,
            ui.image({ size = 130 }),
            lists.count("TextBg", -8),
        }),
        ui.node({
            "middle_group",
            inset = { 156, 14, 186, 14 },
            lists.line("name", 0, 0, 280, 30),
            lists.small_print("des", { inset = { 0, 46, 0, 0 } }),
        }),
        ui.node({
            "right_group",
            anchor = "right",
            at = { -14, 2 },
            size = { 160, 92 },
            ui.image({ sprite = built, size = 84 }),
            lists.price_button({ "CostBtn", size = { 160, 92 } }),
        }),
    })
    local row = ui.node({ size = { 620, 164 }, card })
    return sheet({
        "NewBuildings",
        anchor = "fill",
        with = { type = "NewBuildingsPage", items = lists.rows(row, "ScrollView") },
        hint("楼盖得越多，学生花钱的地方越多"),
        ui.scroll({ inset = { 16, 68, 16, 16 } }),
    })
end

-- In the order of the page's rows; `need` is the need's own number.
local NEEDS = {
    { need = 1, low = "饿扁了", high = "吃撑了", go = "去食堂", color = theme.orange },
    { need = 0, low = "有味道了", high = "香喷喷", go = "去寝室", color = theme.blue },
    { need = 2, low = "想回家", high = "乐开花", go = "去寝室", color = theme.gold },
    { need = 3, low = "病恹恹", high = "壮如牛", go = "去看病", color = theme.pink },
    { need = 4, low = "一问三不知", high = "可以毕业", go = "去教室", color = "#8E7BF0" },
}

local function need_row(name)
    local function bar_end(side)
        local anchor = "bottom_" .. side
        local text = ui.text({ side .. "Desc", font = 21, color = theme.muted, anchor = anchor })
        return ui.node({ side, anchor = anchor, at = { 0, -36 }, text })
    end
    return ui.card({
        name,
        size = { 620, 154 },
        color = ROW_TINT,
        ui.image({ size = 76, anchor = "left", at = { 20, 3 } }),
        lists.line("Text", 116, 14, 200, 30),
        ui.panel({
            "progressFrame",
            color = "#C9CDE8",
            radius = 16,
            anchor = "left",
            at = { 114, -3 },
            size = { 330, 32 },
            ui.image({ "progress", inset = 3, bar_end("left"), bar_end("right") }),
        }),
        go_button("", 144),
    })
end

local function needs()
    local rows, paths, domains = {}, {}, {}
    for index, entry in ipairs(NEEDS) do
        local name = "PropertyItem_" .. index - 1
        rows[index], paths[index] = need_row(name), "ScrollView/Content/" .. name
        local gloss = { theme.shade(entry.color, 1.3), entry.color }
        domains[index] = {
            mainProperty = "text_" .. 14 + entry.need,
            leftDesc = entry.low,
            rightDesc = entry.high,
            BtnDesc = entry.go,
            propertyIcon = "Image/property/" .. entry.need,
            progressIcon = art.rounded(13, { color = gloss }),
        }
    end
    return sheet({
        "Needs",
        anchor = "fill",
        active = false,
        with = { type = "NeedsPage", studentPropertyDomains = domains, propertyContent = paths },
        hint("心情或健康见底太久，学生可是会退学的"),
        ui.scroll({ inset = { 16, 68, 16, 16 }, rows }),
    })
end

local TILE = { 200, 108 }

-- One figure of the report, at a column and line counted from 0.
local function tile(name, column, line, look)
    local figure = ui.node({
        look.group or "money",
        inset = { 8, 50, 8, 8 },
        ui.text({ font = look.font or 26, color = look.color, wraps = false, anchor = "fill" }),
    })
    return ui.panel({
        name,
        color = look.ground or ROW_TINT,
        anchor = "top_left",
        at = { 16 + column * (TILE[1] + 10), -16 - line * (TILE[2] + 10) },
        size = TILE,
        ui.row({
            "title",
            anchor = "top",
            at = { 0, -12 },
            gap = 6,
            ui.icon({ icon = look.icon, size = 34 }),
            ui.text({ text = look.title, font = 22, color = look.ground and theme.white }),
        }),
        figure,
    })
end

local function summary()
    local function income(index, icon, title)
        local look = { icon = icon, title = title, color = lists.income }
        return tile("detail_" .. index, index - 1, 0, look)
    end
    local function result(name, title, ground)
        local look = { icon = "money", title = title, ground = ground }
        look.color, look.font = theme.white, 36
        return tile(name, 2, 1, look)
    end
    return sheet({
        "tongji_bg",
        anchor = "top_edge",
        size = { 0, 258 },
        ui.node({
            "detail_text_group",
            anchor = "fill",
            income(1, "🛒", "设施（另计）"),
            income(2, "🛏️", "住宿费"),
            income(3, "🏛️", "教育经费"),
        }),
        tile("baodao_group", 0, 1, {
            icon = "🎒", title = "在校学生", group = "baodao_text_group", font = 32,
        }),
        tile("chengben", 1, 1, {
            icon = "💼", title = "员工工资", group = "cost_text_group", font = 32,
            color = lists.expense,
        }),
        result("zhengshouyi", "每小时净赚", { "#2BD47F", "#00B85C" }),
        result("fushouyi", "每小时亏损", { "#FF7A7F", "#EE4650" }),
    })
end

-- A row of one of the report's lists. `look` has its picture, hours, bar and money's colour.
local function ledger_row(look)
    return ui.card({
        size = { 620, 110 },
        color = ROW_TINT,
        ui.image({ "icon", sprite = look.sprite, size = 92, anchor = "left", at = { 12, 3 } }),
        lists.line("name", 124, 10, 176, 28),
        look.hours and ui.panel({
            "time_bg",
            color = theme.well,
            radius = 16,
            anchor = "top_left",
            at = { 304, -15 },
            size = { 168, 32 },
            ui.text({ "time", font = 21, wraps = false, anchor = "fill" }),
        }) or false,
        lists.money("money", 26, look.money or lists.income, {
            anchor = "bottom_left",
            at = { 124, 17 },
        }),
        ui.bar({
            "progressor",
            anchor = "bottom_left",
            at = { 304, look.hours and 20 or 43 },
            size = { 168, 28 },
            track = "#6A71A8",
            color = look.bar,
            percent = not look.counts,
            text = look.counts and "",
        }),
        go_button("", 120),
    })
end

local function ledger(name, page, look, extra)
    page.items = lists.rows(ledger_row(look), "scrollView")
    return ui.node({
        name,
        anchor = "fill",
        active = name == "BuildingIncomes",
        with = page,
        ui.scroll({ "scrollView", inset = 16, gap = 10 }),
        extra,
    })
end

local sub_tabs, sub_toggles = tabs("SubTabs", 274, {
    { "IncomesTab", "建筑收入" }, { "BedroomsTab", "寝室收入" }, { "WagesTab", "员工开支" },
})

local function report()
    local nobody = ui.column({
        "Nobody",
        gap = 20,
        ui.icon({ icon = "🪑", size = 120 }),
        ui.text({ text = "还没有岗位，先盖栋办公楼吧", color = theme.muted }),
    })
    return ui.node({
        "Report",
        anchor = "fill",
        active = false,
        with = { type = "ReportPage" },
        summary(),
        sub_tabs,
        sheet({
            "Lists",
            inset = { 0, 274 + TAB_HEIGHT, 0, 0 },
            ledger("BuildingIncomes", { type = "BuildingIncomesPage" }, { hours = true }),
            ledger("BedroomIncomes", { type = "BedroomIncomesPage" }, {
                sprite = "Image/BuildingIcon/2",
            }),
            ledger("Wages", { type = "WagesPage", nobody = "Nobody" }, {
                hours = true, counts = true, money = lists.expense, bar = theme.blue,
            }, nobody),
        }),
    })
end

local top_tabs, top_toggles = tabs("TopTabs", -8, {
    { "BuildTab", "修建" }, { "NeedsTab", "学生" }, { "ReportTab", "统计" },
})

local popup = ui.popup({
    "GuanLi",
    title = "学校管理",
    size = { 680, 1080 },
    at = { 0, -30 },
    sheet = false,
    on_show = "OnShow",
    on_close = "OnCloseBtn",
    with = {
        type = "GuanLi",
        TopToggles = top_toggles,
        TopContents = { "#NewBuildings", "#Needs", "#Report" },
        SubToggles = sub_toggles,
        SubContents = { "#BuildingIncomes", "#BedroomIncomes", "#Wages" },
    },
    top_tabs,
    ui.node({
        "Pages",
        inset = { -16, TAB_HEIGHT - 8, -16, -16 },
        new_buildings(),
        needs(),
        report(),
    }),
})

return { ["Prefabs/UI/Popups/GuanLi"] = popup }
