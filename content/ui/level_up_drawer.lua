-- The level-up drawer, which takes the lower half of the screen, and the cell of one item.
local ui = require("lib.ui")

local art, theme = ui.art, ui.theme

local WELL = "#2F3A80"
local SOFT = "#C9D0F5"
-- As many as any building has positions for one role.
local STAFF_ICONS = 12

-- By the name of the row.
local FIGURES = {
    { "Money", "money" },
    { "Time", "⏱️" },
    { "Clean", "Image/property/0" },
    { "Food", "Image/property/1" },
    { "Mood", "Image/property/2" },
    { "Health", "Image/property/3" },
    { "Study", "Image/property/4" },
}

local function figure_rows()
    local rows = {}
    for index, figure in ipairs(FIGURES) do
        rows[index] = ui.row({
            figure[1],
            gap = 4,
            active = index <= 3,
            ui.icon({ icon = figure[2], size = 32 }),
            ui.text({ text = "0", font = 23, color = theme.white }),
        })
    end
    return rows
end

local function tab(name, text, on_click)
    return ui.tappable({
        name,
        size = { 160, 64 },
        press = 1,
        on_click = on_click,
        with = { type = "Image", sprite = art.rounded({ 22, 22, 0, 0 }), color = theme.indigo },
        ui.caption({ key = text, font = 30, color = theme.white }),
    })
end

local function header()
    local function arrow(name, anchor, x, rotation)
        local sprite = art.sprite(64, { { sprite = ui.sprites.arrow, rotation = rotation } })
        return ui.round_button({
            name,
            icon = sprite,
            color = theme.orange,
            size = 66,
            anchor = anchor,
            at = { x, -16 },
            on_click = name .. "CallBack",
        })
    end
    return {
        ui.panel({
            "TitleBg",
            anchor = "top",
            at = { 0, -16 },
            size = { 528, 66 },
            radius = 33,
            lip = 5,
            ui.text({ "GeneralTitle", font = 32, wraps = false, inset = { 20, 0, 270, 5 } }),
            ui.icon({ icon = "gold_star", size = 40, anchor = "right", at = { -222, 3 } }),
            ui.bar({
                "GeneralProgressor",
                anchor = "right",
                at = { -20, 2 },
                size = { 198, 30 },
                color = "#FFBE24",
                track = WELL,
                percent = true,
                seconds = 0.3,
            }),
        }),
        arrow("LeftBtn", "top_left", 20, 180),
        arrow("RightBtn", "top_right", -20, 0),
    }
end

local function portrait(image)
    local sky = { "#E2F1FF", "#A9C8F5" }
    return ui.panel({
        "Tile",
        anchor = "top_left",
        at = { 14, -14 },
        size = 124,
        color = sky,
        image,
    })
end

-- A text between the portrait and a margin of `right`, `top` below the upper edge.
local function beside_portrait(right, top, height, text)
    local left = 152
    text.anchor, text.align = "top_edge", "Left"
    text.size, text.at = { -left - right, height }, { (left - right) / 2, -top }
    return ui.text(text)
end

local function heading(name, right)
    return beside_portrait(right, 12, 40, { name, font = 30, color = theme.white, wraps = false })
end

local function description(name, right)
    return beside_portrait(right, 56, 80, { name, font = 22, color = SOFT, valign = "Top" })
end

local function selected_item()
    local level = ui.panel({
        "Level",
        anchor = "bottom",
        at = { 0, -8 },
        size = { 88, 30 },
        radius = 15,
        color = theme.gold,
        ui.text({ "ChildLv", font = 21, color = theme.brown }),
    })
    local colors = ui.image({ "Colors", anchor = "fill" })
    local action = { anchor = "top_right", at = { -14, -18 }, size = { 190, 112 } }
    return ui.panel({
        "Selected",
        anchor = "top_edge",
        at = { 0, -44 },
        size = { 0, 198 },
        radius = 24,
        color = WELL,
        portrait({ ui.image({ "ChildIcon", max_size = 108, at = { 0, 6 }, colors }), level }),
        heading("ChildTitle", 214),
        description("ChildDes", 214),
        ui.row({
            "ChildPropertyBg",
            anchor = "bottom_left",
            at = { 20, 11 },
            gap = 22,
            figure_rows(),
        }),
        ui.cost_button({
            "CostButton",
            anchor = action.anchor,
            at = action.at,
            size = action.size,
            on_click = "OnCostBtnCallBack",
        }),
        ui.column({
            "Done",
            anchor = action.anchor,
            at = action.at,
            size = action.size,
            along = "Center",
            active = false,
            ui.icon({ icon = "🏆", size = 68 }),
            ui.caption({ key = 155, font = 28, color = theme.gold }),
        }),
    })
end

local function item_page()
    return ui.node({
        "BuildContent",
        inset = { 18, 90, 18, 0 },
        ui.row({
            "GeneralPropertyBg",
            anchor = "top",
            gap = 20,
            ui.caption({ "Lead", key = 154, font = 22, color = SOFT }),
            figure_rows(),
        }),
        selected_item(),
        ui.scroll({
            "BuildScroll",
            inset = { -8, 248, -8, 0 },
            cell = { 126, 112 },
            gap = { 13, 12 },
            padding = { 0, 10, 0, 16 },
            content_with = { type = "ToggleGroup" },
        }),
    })
end

local function staff_page()
    local icons = {}
    for index = 1, STAFF_ICONS do
        icons[index] = ui.image({ "Position" .. index })
    end
    local function amount(name, key, unit)
        return ui.row({
            name,
            gap = 6,
            ui.caption({ "Lead", key = key, font = 24, color = SOFT }),
            unit and ui.icon({ icon = "money", size = 30 }),
            ui.text({ text = "0", font = 26, color = theme.white }),
            unit and ui.caption({ "Unit", key = 25, font = 20, color = SOFT }),
        })
    end
    return ui.node({
        "StaffContent",
        inset = { 18, 98, 18, 20 },
        active = false,
        with = {
            type = "StaffPage",
            GuYongButton = "Hire",
            JieGuButton = "Dismiss",
            staffIcon = "#StaffIcon",
            staffTypeNameText = "#StaffName",
            staffDesc = "#StaffDes",
            buildMoneyText = "Hire/Price/Label",
            curStaffNumText = "#Hired/Text",
            staffMoneyText = "#Wage/Text",
            totalMoneyText = "#Total/Text",
            staffIconListContent = "#Positions",
        },
        ui.panel({
            "Role",
            anchor = "top_edge",
            size = { 0, 152 },
            radius = 24,
            color = WELL,
            portrait(ui.image({ "StaffIcon", size = 112 })),
            heading("StaffName", 270),
            description("StaffDes", 20),
            ui.row({ anchor = "top_right", at = { -20, -16 }, amount("Wage", 157, true) }),
        }),
        ui.panel({
            "Team",
            inset = { 0, 164, 0, 116 },
            radius = 24,
            color = WELL,
            ui.row({ anchor = "top_left", at = { 20, -12 }, amount("Hired", 156, false) }),
            ui.row({
                "Totals",
                anchor = "top_right",
                at = { -20, -12 },
                amount("Total", 158, true),
            }),
            ui.grid({
                "Positions",
                anchor = "across",
                size = { -120, 0 },
                at = { 0, -22 },
                fit = "Height",
                cell = 80,
                gap = { 10, 4 },
                centered = true,
                icons,
            }),
        }),
        ui.button({
            "Dismiss",
            anchor = "bottom_left",
            at = { 40, 0 },
            size = { 260, 100 },
            color = theme.red,
            on_click = "JieGu",
            ui.caption({ key = 31, font = 34, outline = "#00000038", at = { 0, 4 } }),
        }),
        ui.cost_button({
            "Hire",
            verb = 13,
            anchor = "bottom_right",
            at = { -40, 0 },
            size = { 300, 100 },
            on_click = "GuYong",
        }),
    })
end

local controller = {
    type = "UILvUpPanelCtrl",
    IsOverlayClose = true,
    ChildPrefab = "Prefabs/UI/ItemCell",
    ChildBtnFuncName = "#CostButton/Verb",
    ChildBtnCost = "#CostButton/Price/Label",
    doneImg = "#Done",
    buildTagImg = "#BuildTag",
    staffTagImg = "#StaffTag",
    buildContent = "#BuildContent",
    staffContent = "#StaffContent",
    activeBgColor = theme.indigo,
    activeTextColor = theme.white,
    inactiveBgColor = theme.navy,
    inactiveTextColor = "#9AA3D0",
}
-- These fields' nodes bear their names.
local NAMED = "GeneralTitle GeneralProgressor GeneralPropertyBg LeftBtn RightBtn ChildIcon ChildLv "
    .. "ChildTitle ChildDes ChildPropertyBg CostButton BuildScroll"
for field in NAMED:gmatch("%S+") do
    controller[field] = "#" .. field
end

local drawer = ui.node({
    "LvUpPanel",
    anchor = "fill",
    with = { { type = "Drawer", container = "Container", overlay = "Overlay" }, controller },
    ui.image({ "Overlay", anchor = "fill", color = "#00000000" }),
    ui.node({
        "Container",
        anchor = "bottom",
        size = { 720, 624 },
        ui.panel({
            "Bg",
            inset = { 0, 0, 0, -48 },
            radius = 32,
            shadow = true,
            color = theme.indigo,
        }),
        ui.row({
            "Tabs",
            anchor = "top_left",
            at = { 36, 63 },
            gap = 6,
            tab("BuildTag", 152, "OnClickBuildTag"),
            tab("StaffTag", 153, "OnClickStaffTag"),
        }),
        ui.round_button({
            "Close",
            icon = "close",
            color = theme.red,
            size = 66,
            anchor = "top_right",
            at = { -20, 78 },
            on_click = "Close",
        }),
        header(),
        item_page(),
        staff_page(),
    }),
})

local function level_badge(name, color, mark)
    return ui.row({
        name,
        anchor = "bottom_right",
        at = { 4, -5 },
        size = { 0, 34 },
        fit = "Width",
        padding = { 11, 0, 11, 0 },
        gap = 2,
        with = {
            type = "Image",
            sprite = art.rounded(17, { color = color, border = 2, border_color = theme.white }),
        },
        mark and ui.icon({ icon = mark, size = 20 }),
        ui.text({ "text", text = "1", font = 22, color = theme.white }),
    })
end

local rising = art.sprite(64, {
    art.polygon({ { 0, 26 }, { 26, -2 }, { -26, -2 } }, 3, theme.white),
    art.box({ 24, 32 }, { 0, -14 }, 4, theme.white),
})

local cell = ui.panel({
    "ItemCell",
    size = { 126, 112 },
    radius = 22,
    lip = 5,
    with = { { type = "Toggle", check = "Check" }, { type = "ItemCell" } },
    ui.panel({ "Check", inset = -3, radius = 25, border = 5, border_color = theme.gold }),
    ui.image({
        "Icon",
        max_size = 94,
        at = { 0, 3 },
        -- The item's own colours let the tint show through, which alone is too dark to read.
        ui.image({ "Colors", anchor = "fill", color = "#FFFFFFB4" }),
    }),
    level_badge("MaxLv", theme.navy, false),
    level_badge("CanLvUp", theme.green, rising),
    ui.image({
        "NewItem",
        anchor = "bottom_right",
        at = { 4, -5 },
        size = 38,
        sprite = art.sprite(38, {
            art.ellipse(38, nil, theme.white),
            art.ellipse(34, nil, theme.orange),
            { sprite = ui.sprites.plus, size = 22 },
        }),
    }),
    ui.image({
        "Lock",
        anchor = "top_left",
        at = { -5, 5 },
        size = 38,
        sprite = art.sprite(38, { art.ellipse(38, nil, theme.gold), art.emoji("🔗", 28) }),
    }),
})

return { ["Prefabs/UI/LvUpPanel"] = drawer, ["Prefabs/UI/ItemCell"] = cell }
