-- The seven login days. The code colours the tiles, and fills in their counts and cards.
local offer = require("lib.ui.offer")
local rewards = require("tables.login_rewards")
local ui = require("lib.ui")
local art, theme = ui.art, ui.theme

local HEIGHT, GAP, UNIT = 204, 14, 144
-- Each day's column, row and width, on a grid of four columns.
local PLACES = {
    { 0, 0, 1 }, { 1, 0, 3 }, { 0, 1, 1 }, { 1, 1, 1 }, { 2, 1, 1 }, { 3, 1, 1 }, { 0, 2, 4 },
}

local function sum(reward)
    return {
        ui.icon({ icon = reward.emoji or reward[1], size = 84, at = { 0, 2 } }),
        ui.panel({
            "Image_Bg",
            color = theme.indigo,
            radius = 19,
            size = { UNIT - 20, 38 },
            anchor = "bottom",
            at = { 0, 12 },
            ui.icon({ icon = reward[1], size = 30, anchor = "left", at = { 5, 0 } }),
            ui.text({ "Text_Count", font = 25, color = theme.white, wraps = false,
                inset = { 36, 0, 10, 0 } }),
        }),
    }
end

local function card(width)
    local left = width > UNIT * 4 and 250 or 196
    local function words(name, x, y, font)
        return ui.text({ name, font = font, align = "Left", wraps = false, anchor = "left",
            at = { left + x, y }, size = { width - left - x - 12, 44 } })
    end
    return {
        ui.image({ "Image_Icon", size = 168, anchor = "left", at = { left - 180, 0 } }),
        words("Text1", 0, 22, 30),
        ui.image({ "Attribute_Icon", size = 40, anchor = "left", at = { left, -22 } }),
        words("Text2", 48, -22, 28),
        words("Text3", 0, -64, 23),
    }, left
end

local function tile(day, reward)
    local column, row, span = table.unpack(PLACES[day])
    local width = span * (UNIT + GAP) - GAP
    local contents, left = sum(reward), nil
    if reward[1] == "card" then
        contents, left = card(width)
    end
    return ui.panel({
        "Day" .. day,
        radius = 22,
        lip = 5,
        anchor = "top_left",
        at = { column * (UNIT + GAP), -row * (HEIGHT + GAP) },
        size = { width, HEIGHT },
        ui.text({
            "Text_Day",
            text = day == #rewards and ("第%d天起 · 天天领"):format(day) or ("第%d天"):format(day),
            font = 26,
            anchor = left and "top_left" or "top",
            at = { left or 0, -14 },
        }),
        contents,
        ui.panel({ "Image_Outline", hollow = true, border = 7, border_color = theme.orange,
            radius = 25, inset = -4 }),
        ui.image({
            "G_Tick",
            sprite = art.sprite(64, {
                art.ellipse(64, nil, theme.white),
                art.ellipse(56, nil, theme.green),
                { sprite = "Image/Common/check", size = 36 },
            }),
            anchor = left and "left" or "center",
            at = { left and left - 128 or 0, 0 },
        }),
    })
end

local tiles = {}
for day, reward in ipairs(rewards) do
    tiles[day] = tile(day, reward)
end

return {
    ["Prefabs/UI/Popups/SevenLogin"] = ui.popup({
        "SevenLogin",
        title = "七日签到",
        size = { 678, 886 },
        on_close = false,
        with = {
            type = "SevenDayLogin", adBtn = "#Watch", mGetButton = "#Plain", mParent = "#Days",
        },
        ui.node({ "Days", inset = { 0, 6, 0, 120 }, tiles }),
        offer.buttons({ text = "签到", color = theme.gold, on_click = "OnClose" },
            { text = "双倍领取", on_click = "WatchAd" }),
    }),
}
