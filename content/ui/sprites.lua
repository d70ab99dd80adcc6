-- The sprites that many screens share.
local art = require("lib.ui.art")
local theme = require("lib.ui.theme")

local money = art.sprite(64, {
    art.ellipse(60, { 0, -2 }, "#C97A12"),
    art.ellipse(60, { 0, 2 }, { "#FFE777", "#FBB829" }),
    art.ellipse(44, { 0, 2 }, { "#F0A51E", "#FFCB3D" }),
    art.letters("¥", 36, { 0, 0.5 }, "#C97A12"),
    art.letters("¥", 36, { 0, 2.5 }, "#FFF6C4"),
})

local GEM = { { -16, 22 }, { 16, 22 }, { 28, 6 }, { 0, -26 }, { -28, 6 } }
local diamond = art.sprite(64, {
    art.polygon(GEM, 3.5, "#1769C4"),
    art.polygon(GEM, 0.5, { "#6FDCFF", "#2A9BF0" }),
    art.polygon({ { -16, 22 }, { 16, 22 }, { 28, 6 }, { -28, 6 } }, 0, "#9BEBFF"),
    art.polygon({ { 0, 22 }, { 12, 6 }, { -12, 6 } }, 0, "#E4FBFF"),
    art.polygon({ { -12, 6 }, { 12, 6 }, { 0, -26 } }, 0, { "#86E4FF", "#52BEFA" }),
})

local function star(face, rim)
    local points = art.star_points(26, 13, 5)
    return art.sprite(64, {
        art.polygon(points, 6.5, rim, { at = { 0, -2.5 } }),
        art.polygon(points, 3, face, { at = { 0, -2 } }),
    })
end

local function mark(...)
    local layers = {}
    for index, points in ipairs({ ... }) do
        layers[index] = art.line(points, 13, theme.white)
    end
    return art.sprite(64, layers)
end

local sprites = {
    ["Image/Common/money"] = money,
    ["Image/Common/diamond"] = diamond,
    ["Image/Common/star"] = star({ "#FFFFFF", "#E6E6E6" }, "#8C7C70"),
    ["Image/Common/gold_star"] = star({ "#FFE777", "#FBB020" }, "#C97A12"),
    ["Image/Common/play"] = art.sprite(64, {
        art.box({ 62, 50 }, { 0, -2 }, 13, "#00000038"),
        art.box({ 62, 50 }, { 0, 1 }, 13, theme.white),
        art.polygon({ { -7, 12 }, { 12, 1 }, { -7, -10 } }, 3, theme.red),
    }),
    ["Image/Common/close"] = mark({ { -18, -18 }, { 18, 18 } }, { { -18, 18 }, { 18, -18 } }),
    ["Image/Common/check"] = mark({ { -22, 0 }, { -7, -16 }, { 22, 18 } }),
    ["Image/Common/plus"] = mark({ { -22, 0 }, { 22, 0 } }, { { 0, -22 }, { 0, 22 } }),
    ["Image/Common/arrow"] = mark({ { -8, 22 }, { 13, 0 }, { -8, -22 } }),
}

-- What a room can give: the five needs in their order, then income.
for index, emoji in ipairs({ "🧼", "🍗", "😊", "❤️", "📚" }) do
    sprites["Image/property/" .. index - 1] = art.icon(emoji, 44)
end
sprites["Image/property/5"] = art.sprite(44, { { sprite = "Image/Common/money" } })

return sprites
