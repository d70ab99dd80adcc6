-- What a special event can give or take: the game's number for it, its icon, and how the dialog
-- words it when a good event grants it (`gift`), a bad one is settled (`thanks`), or a bad one is
-- missed (`penalty`). One without a wording has no effect in that step.
local function need(id, name)
    return {
        id = id,
        icon = "Image/property/" .. id - 6,
        gift = ("10分钟内{img}%s额外+{value}"):format(name),
        thanks = ("当事同学{img}%s+{value}"):format(name),
        penalty = ("当事同学{img}%s{value}"):format(name),
    }
end

local MONEY, DIAMOND = "Image/Common/money", "Image/Common/diamond"

return {
    -- Counted in hours of the campus's income.
    money = {
        id = 1, icon = MONEY, gift = "获得{img}+{value}", thanks = "获得{img}+{value}",
        penalty = "损失{img}{value}",
    },
    diamond = { id = 3, icon = DIAMOND, gift = "获得{img}+{value}", thanks = "获得{img}+{value}" },
    -- As a gift, a factor on the building's takings; as a penalty, a plain sum.
    takings = {
        id = 4, icon = MONEY, gift = "10分钟内{img}收入×{value}", penalty = "损失{img}{value}",
    },
    speed = {
        id = 5, icon = require("lib.ui.art").icon("⚡", 44), gift = "10分钟内{img}速度×{value}",
    },
    clean = need(6, "清洁"),
    satiety = need(7, "饱食"),
    mood = need(8, "心情"),
    health = need(9, "健康"),
    study = need(10, "学识"),
}
