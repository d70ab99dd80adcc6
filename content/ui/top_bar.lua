-- Money, diamonds and stars along the top of the screen.
local ui = require("lib.ui")

local theme = ui.theme

local STARS = 5

-- `share` is how far along the screen its rewards land, and `left` its edge from there.
local function plate(name, share, left, width, children)
    return ui.panel({
        name,
        anchor = { share, 1 },
        pivot = { 0, 1 },
        at = { left, -18 },
        size = { width, 78 },
        radius = 26,
        color = { "#FFFFFF", "#E8EBFB" },
        shadow = true,
        lip = 5,
        children,
    })
end

local money = plate("Money", 0.1, -56, 236, {
    ui.icon({ icon = "money", size = 58, anchor = "left", at = { 10, 2 } }),
    ui.text({ text = "0", font = 32, align = "Left", wraps = false, inset = { 76, 4, 10, 34 } }),
    ui.row({
        "Earn",
        anchor = "bottom_left",
        at = { 77, 9 },
        ui.text({ text = "0", font = 20, color = "#0AA352" }),
        ui.caption({ "Unit", key = 25, font = 20, color = theme.muted }),
    }),
})

local diamonds = plate("Diamond", 0.4, -24, 172, {
    ui.icon({ icon = "diamond", size = 54, anchor = "left", at = { 10, 2 } }),
    ui.text({ text = "0", font = 32, wraps = false, inset = { 66, 0, 12, 5 } }),
})

local stars, star_paths = {}, {}
for index = 1, STARS do
    stars[index] = ui.icon({ "Star" .. index, icon = "star", size = 42 })
    star_paths[index] = "#Star" .. index
end

local rating = plate("Rating", 1, -272, 256, {
    ui.row({ "Stars", anchor = "top", at = { 0, -4 }, gap = 4, stars }),
    ui.bar({
        anchor = "bottom",
        at = { 0, 13 },
        size = { 220, 16 },
        color = "#FFBE24",
        track = "#C5CAE6",
        max = 100,
        seconds = 0.4,
    }),
})

return {
    ["Prefabs/UI/Top"] = ui.view({
        "Top",
        with = {
            type = "UITopUICtrl",
            MoneyText = "Money/Text",
            EarnText = "Money/Earn/Text",
            DiamondText = "Diamond/Text",
            StarProgress = "Rating/Bar",
            StarList = star_paths,
        },
        money,
        diamonds,
        rating,
    }),
}
