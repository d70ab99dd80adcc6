-- The main screen, and the bar that slides in when money comes or goes.
local ui = require("lib.ui")

local art, theme = ui.art, ui.theme

local MARGIN = 16
-- Where the screen begins below the top bar.
local TOP = -112

local function playing_card(x, rotation, color)
    local turned = { rotation = rotation }
    return art.box({ 36, 50 }, { x, 0 }, 6, theme.white, turned),
        art.box({ 30, 44 }, { x, 0 }, 4, { theme.shade(color, 1.3), color }, turned)
end

local CARDS = art.sprite(64, {
    { sprite = art.sprite(64, { playing_card(-10, 18, theme.blue) }) },
    { sprite = art.sprite(64, { playing_card(8, -10, theme.orange) }) },
    art.polygon(art.star_points(10, 5, 5), 1.5, theme.white, { at = { 8, 0 }, rotation = -10 }),
})

-- `picture` is an emoji or a sprite.
local function badge_sprite(picture, color)
    local sprite = type(picture) == "table" and picture or art.icon(picture)
    return art.sprite(88, {
        art.box(88, { 0, -4 }, 26, theme.shadow, { blur = 10 }),
        art.box(88, nil, 26, theme.white),
        art.box(80, nil, 22, { theme.shade(color, 1.45), color }),
        art.box({ 66, 26 }, { 0, 22 }, 13, { "#FFFFFF60", "#FFFFFF00" }),
        { sprite = sprite, size = 58, at = { 0, 3 }, color = "#00000040" },
        { sprite = sprite, size = 58, at = { 0, 6 } },
    })
end

-- A picture with its caption across the lower edge. `text` is a number of the text table.
local function menu_button(name, picture, color, text, on_click, options)
    options = options or {}
    return ui.tappable({
        name,
        size = options.size or { 88, 102 },
        anchor = options.anchor,
        at = options.at,
        active = options.active,
        on_click = on_click,
        target = "Badge",
        ui.image({
            "Badge",
            sprite = badge_sprite(picture, color),
            anchor = "top",
            size = options.size and options.size[1] or 88,
        }),
        ui.caption({ "Caption", key = text, font = 24, outline = true, anchor = "bottom" }),
        ui.children_of(options),
    })
end

local function play_mark()
    return ui.icon({ "Play", icon = "play", size = 38, anchor = { 1, 1 }, at = -8 })
end

local function management(page)
    return { action = "ShowGuanLi", argument = page }
end

local function clock()
    local icons = {}
    for index, entry in ipairs(require("lib.ui.schedule_icons")) do
        icons[index] = ui.icon({ entry.name, icon = entry.emoji, size = 32 })
    end
    return ui.row({
        "Clock",
        anchor = "top_left",
        size = { 0, 64 },
        fit = "Width",
        padding = { 12, 0, 18, 0 },
        gap = 6,
        with = {
            { type = "Image", sprite = art.rounded(32), color = theme.glass },
            { type = "Button", onClick = "ShowSchedule" },
        },
        ui.icon({ icon = "⏰", size = 42 }),
        ui.text({ "Time", text = "09:00", font = 32, color = theme.white, size = { 94, 44 } }),
        ui.row({ "WorkIcon", gap = 3, icons }),
    })
end

local function count(name, icon, text, width)
    return ui.chip({
        name,
        icon = icon,
        text = text,
        size = { width, 40 },
        color = "#FFFFFFE0",
    })
end

local function left_top()
    return ui.node({
        "LeftTop",
        anchor = "top_left",
        at = { MARGIN, TOP },
        clock(),
        ui.row({
            "Counts",
            anchor = "top_left",
            at = { 0, -72 },
            gap = 8,
            count("Students", "🎒", "0/0", 140),
            count("Graduates", "🎓", "0", 110),
        }),
        ui.node({
            "EarnGroup",
            anchor = "top_left",
            at = { -MARGIN, -120 },
            size = { 320, 135 },
            clips = true,
            taps = false,
            with = { type = "EarnBars", EarnPrefab = "Prefabs/UI/EarnBar" },
        }),
    })
end

local BADGES = {
    { "GoodNews", "🍀", theme.gold },
    { "BadNews", "⚠️", "#E0414F" },
    { "MoneyBuff", "💰", "#3CC88A" },
    { "SpeedBuff", "⚡", theme.blue },
    { "PropertyBuff", "💖", "#8E7BF0" },
}

local function left_badges()
    local badges, names = {}, {}
    for index, badge in ipairs(BADGES) do
        local name, emoji, color = table.unpack(badge)
        local face = ui.tappable({
            "Face",
            anchor = "fill",
            ui.image({ sprite = badge_sprite(emoji, color), anchor = "top", size = 76 }),
            ui.text({ "TimeText", text = "00:00", font = 22, outline = true, anchor = "bottom" }),
        })
        badges[index], names[index] = ui.node({ name, size = { 76, 90 }, face }), name
    end
    return ui.column({
        "Left",
        anchor = "top_left",
        at = { MARGIN, TOP - 260 },
        gap = 6,
        with = { type = "LeftBadges", LeftGOs = names },
        badges,
    })
end

local function right_top()
    return ui.node({
        "RightTop",
        anchor = "top_right",
        at = { -MARGIN, TOP },
        ui.column({
            "Btns",
            anchor = "top_right",
            gap = 8,
            menu_button("Btn_Task", "📋", theme.orange, 143, "ShowTask", { ui.red_point() }),
            menu_button("Btn_Achieve", "🏗️", theme.blue, 141, management(0), { ui.red_point() }),
            menu_button("Btn_Map", "🗺️", "#3CC88A", 140, "ShowMap"),
        }),
        ui.column({
            "Tools",
            anchor = "top_right",
            at = { -100, 0 },
            gap = 10,
            ui.round_button({ "Btn_Setting", icon = "⚙️", size = 64, on_click = "ShowSetting" }),
            ui.round_button({ "Btn_Debug", icon = "🐞", size = 64, on_click = "UpAllLevel" }),
        }),
    })
end

-- In the order of the advert pop-up's pages.
local function advert_buttons()
    local buttons = {}
    local offers = { { "Schoolmaster", "🎩" }, { "LackMoney", "🧧" }, { "Car", "🏎️" } }
    for index, offer in ipairs(offers) do
        local show = { action = "ShowAD", argument = index - 1 }
        buttons[index] =
            menu_button(offer[1], offer[2], theme.gold, 148 + index, show, { play_mark() })
    end
    local at = { -MARGIN, TOP - 342 }
    return ui.column({ "Right", anchor = "top_right", at = at, gap = 12, buttons })
end

local function right_bottom()
    local function place(slot, child)
        return { anchor = "bottom_right", at = { -MARGIN - 100 * slot, MARGIN + 4 }, child }
    end
    return ui.node({
        "RightBottom",
        anchor = "fill",
        menu_button("UIButton (1)", "📊", "#8E7BF0", 142, management(2), place(0)),
        menu_button("UIButton (2)", "💼", "#35BFD0", 146, "ShowZhaoMuWorker", place(1)),
        menu_button("UIButton (3)", "🎒", theme.gold, 145, management(1), place(2, ui.red_point())),
        -- Won cards fly to these shares of the screen.
        menu_button("CardButton", CARDS, "#B36BF2", 144, "ShowCard", {
            anchor = { 0.85, 0.25 },
            at = { 36, -8 },
            size = { 104, 118 },
            ui.red_point(),
            ui.text({ "Time", font = 22, outline = true, anchor = "bottom", at = { 0, -28 } }),
        }),
    })
end

local function task_button()
    local award = ui.row({
        "Award",
        anchor = "bottom_left",
        at = { 100, 18 },
        gap = 6,
        active = false,
        ui.icon({ "Money", icon = "money", size = 44 }),
        ui.icon({ "Diamond", icon = "diamond", size = 44 }),
        ui.text({ "Amount", font = 34, color = theme.gold }),
    })
    local plate = art.rounded(26, {
        color = { "#46509E", "#2F3775" },
        shadow = true,
        border = 4,
        border_color = theme.white,
    })
    local function heading(name, text, color, anchor, x)
        return ui.text({
            name,
            text = text,
            font = 26,
            color = color,
            anchor = anchor,
            at = { x, -10 },
        })
    end
    return ui.tappable({
        "TaskButton",
        anchor = "bottom_left",
        at = { MARGIN, MARGIN + 4 },
        size = { 372, 112 },
        with = {
            { type = "Image", sprite = plate },
            {
                type = "TaskButton",
                leftTaskButton = ".",
                claimMark = "ClaimMark",
                taskUITexts = { "Title", "Description", "Progress", "Award/Amount" },
            },
        },
        ui.icon({ icon = "🎯", size = 72, anchor = "left", at = { 16, 0 } }),
        heading("Title", "任务", theme.gold, "top_left", 100),
        heading("Progress", "0/1", theme.white, "top_right", -28),
        ui.text({
            "Description",
            color = theme.white,
            font = 26,
            align = "Left",
            inset = { 100, 46, 14, 12 },
        }),
        award,
        ui.panel({
            "ClaimMark",
            inset = -2,
            radius = 28,
            hollow = true,
            border = 7,
            border_color = theme.gold,
            active = false,
            ui.red_point({ active = true }),
        }),
    })
end

local function left_bottom()
    local time = ui.text({
        "Time",
        font = 22,
        outline = true,
        anchor = "top",
        at = { 0, 32 },
        active = false,
    })
    return ui.row({
        "LeftBottom",
        anchor = "bottom_left",
        at = { MARGIN + 6, 148 },
        gap = 22,
        menu_button("DoubleIncome", "💰", "#3CC88A", 147, "ShowDoubleIncome", {
            play_mark(),
            time,
        }),
        menu_button("NightToDay", "🌙", theme.violet, 148, "ShowNightToDay", {
            active = false,
            play_mark(),
        }),
    })
end

local main = ui.view({
    "Main",
    with = {
        type = "UIMainUICtrl",
        TimeText = "LeftTop/Clock/Time",
        WorkIcon = "#WorkIcon",
        CurStudentText = "#Students/Text",
        BiYeNumText = "#Graduates/Text",
        DoubleIncomeTime = "#DoubleIncome/Time",
        NightToDayImg = "#NightToDay",
        DebugBtn = "#Btn_Debug",
    },
    left_top(),
    left_badges(),
    right_top(),
    advert_buttons(),
    right_bottom(),
    left_bottom(),
    task_button(),
})

local earn_bar = ui.row({
    "EarnBar",
    anchor = "top_left",
    size = { 0, 40 },
    fit = "Width",
    padding = { MARGIN + 4, 0, 18, 0 },
    gap = 10,
    with = { type = "Image", sprite = art.rounded({ 0, 20, 20, 0 }) },
    ui.text({ "des", font = 22, color = theme.white }),
    ui.text({ "earnnum", font = 26, color = theme.white }),
})

return { ["Prefabs/UI/Main"] = main, ["Prefabs/UI/EarnBar"] = earn_bar }
