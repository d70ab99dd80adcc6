-- The list of campuses.
local lists, ui = require("lib.ui.lists"), require("lib.ui")
local art, theme = ui.art, ui.theme

local BUTTON = { 176, 68 }
local STAR = 42

-- The stars won, over a picture of five empty places.
local function stars()
    local size, places, won = { 5 * STAR, STAR }, {}, {}
    for index = 1, 5 do
        local at = { (index - 3) * STAR, -1 }
        places[index] = art.polygon(art.star_points(15, 7.5, 5), 3, "#2F3A85", { at = at })
        won[index] = ui.icon({ icon = "gold_star", size = STAR })
    end
    return ui.row({
        "star_group",
        anchor = "top_right",
        at = { -18, 49 },
        size = size,
        along = "Start",
        with = { type = "Image", sprite = art.sprite(size, places) },
        won,
    })
end

local function conditions()
    local function figure(name)
        return ui.text({ name, font = 24, color = theme.gold })
    end
    return ui.row({
        "limit_group",
        anchor = "top_right",
        at = { -18, 42 },
        gap = 4,
        ui.caption({ key = 58, font = 22, color = theme.white }),
        ui.icon({ icon = "gold_star", size = 28 }),
        figure("needStarNum"),
        ui.icon({ icon = "money", size = 26 }),
        figure("needMoney"),
    })
end

local function corner(options)
    options.anchor, options.at, options.size = "bottom_right", { -16, 16 }, BUTTON
    return options
end

-- The controller greys "top" and "bg" for a campus that is not offered.
local row = ui.node({
    size = { 620, 284 },
    ui.panel({
        "top",
        color = theme.indigo,
        radius = { 22, 22, 0, 0 },
        anchor = "top_edge",
        size = { 0, 58 },
        lists.line("name", 20, 8, 280, 30, theme.white),
    }),
    ui.panel({
        "bg",
        color = "#D8EBFF",
        radius = { 0, 0, 22, 22 },
        inset = { 0, 58, 0, 0 },
        ui.image({ "Icon", size = { 275, 220 }, anchor = "left", at = { 8, 0 } }),
        ui.panel({
            "detail",
            color = "#FFFFFFD8",
            radius = 16,
            inset = { 290, 14, 16, 96 },
            ui.text({ "des", font = 22, align = "Left", inset = { 14, 6, 10, 6 } }),
        }),
        stars(),
        conditions(),
        ui.row(corner({
            "locationText",
            gap = 6,
            along = "Center",
            ui.icon({ icon = "📍", size = 40 }),
            ui.caption({ key = 129, font = 28, color = "#00A854" }),
        })),
        ui.node(corner({
            "container_Btn",
            -- White, since the controller colours it.
            ui.button({ "TransferBtn", text = "", color = theme.white, size = BUTTON }),
            ui.button({
                "UnLockBtn",
                size = BUTTON,
                interactable = false,
                ui.icon({ icon = "🔒", size = 34, anchor = "left", at = { 20, 4 } }),
                ui.caption({ key = 60, font = 28, outline = "#00000038", at = { 20, 4 } }),
            }),
        })),
    }),
})

local popup = ui.popup({
    "Map",
    title = "校区地图",
    size = { 680, 996 },
    at = { 0, -20 },
    on_show = "OnShow",
    on_close = "OnCloseBtn",
    with = { type = "Map", items = lists.rows(row, "#ScrollView") },
    ui.scroll({ anchor = "fill", gap = 14 }),
})

-- The third campus has no scene to take a picture of: it is a building site on an empty lawn.
local LAWN = { { -150, 0 }, { 0, 84 }, { 150, 0 }, { 0, -84 } }
local building_site = art.sprite({ 400, 320 }, {
    art.polygon(LAWN, 16, "#5E617C", { at = { 0, -52 } }),
    art.polygon(LAWN, 16, { "#B4B7CB", "#9C9FB8" }, { at = { 0, -36 } }),
    art.emoji("🏗️", 170, { 14, 42 }),
    art.emoji("🚧", 70, { -74, -36 }),
})

return { ["Prefabs/UI/Popups/Map"] = popup, ["Image/MapIcon/3"] = building_site }
