-- The wide pictures at the head of the event and offer pop-ups: a little stage, with the game's own
-- furniture and people on it.
local art = require("lib.ui.art")
local theme = require("lib.ui.theme")
local posing = require("lib.people.posing")

local banner = { SIZE = { 560, 260 } }

local FLOOR = -112
local COIN = "Image/Common/money"
local POSES = {
    wave = { r = { 1.5, 3.3, 0.4 }, l = posing.HIP, head = { -8, 0, 8 }, mouth = "grin" },
    cheer = {
        hands = { 1.6, 3.4, 0.2 }, l_foot = { 0.7, 0.5, -0.2 }, head = { -14, 0, -6 },
        mouth = "grin",
    },
    slump = {
        hands = { 0.7, 1.2, 0.5 }, chest = { 14, 0, 0 }, head = { 10, 0, 6 }, mouth = "frown",
        eyes = 0.4,
    },
    punch = {
        r = { 0.4, 2.7, 1.7 }, l = { 0.6, 2.4, 0.7 }, r_foot = { 0.4, 0, -0.4 },
        l_foot = { 0.4, 0, 0.4 }, chest = { 10, 0, 0 }, head = { -12, 0, 0 }, mouth = "wail",
        eyes = 0.6,
    },
    scold = {
        r = { 1.1, 2.9, 1.2 }, l = posing.HIP, chest = { 8, 0, 0 }, head = { -14, 0, 0 },
        mouth = "wail", eyes = 0.6,
    },
    sob = { hands = { 1.2, 1.7, -0.1 }, head = { -18, 0, 0 }, mouth = "wail", eyes = 0 },
    clutch = {
        r = { 0.15, 1.5, 0.55 }, l = { 0.2, 1.75, 0.65 }, feet = { 0.18, 0, 0 },
        hips = { 0, -0.2, -0.2 }, chest = { 22, 0, 8 }, head = { -26, 0, 0 }, mouth = "wail",
        eyes = 0,
    },
    disco = {
        r = { 1.5, 3.5, 0.3 }, l = posing.HIP, hips = { 0.2, -0.1, 0 }, feet = { 0.55, 0, 0 },
        head = { -8, 0, -10 }, mouth = "grin",
    },
}

-- Someone standing at `x`, turned `turn` degrees towards the left. They are "fish", "schoolmaster",
-- a student such as "boy3" or "girl5", or the name of a role's template.
function banner.person(who, pose, x, turn)
    local sex, outfit = who:match("^(%l+)(%d+)$")
    local snapshot = {
        template = "Prefabs/Roles/" .. who, pose = posing.still(assert(POSES[pose], pose)),
        pitch = 6, turn = -turn, focus = { 0, 2.7, 0 }, span = 5.9,
    }
    if sex then
        local is_boy = sex == "boy"
        snapshot.template = "Prefabs/Roles/XueSheng_" .. (is_boy and 0 or 1)
        snapshot.material = "Material/Student/NPC_XS_" .. (is_boy and "NAN_" or "NV_") .. outfit
    elseif who == "fish" then
        snapshot.template = "Prefabs/SERole/DanceFish"
        snapshot.focus, snapshot.span = { 0, 3.7, 0 }, 8.1
        snapshot.pose.Gantanhao = { scale = 0 }
    elseif who == "schoolmaster" then
        snapshot.template = "Prefabs/AdsObjs/SchoolMasters/XiaoZhang"
        snapshot.pose.Model = { rotation = 0, scale = 0.8 }
    end
    return {
        art.ellipse({ 96, 18 }, { x, FLOOR + 4 }, "#00000030", { blur = 8, inside = true }),
        { snapshot = snapshot, size = 236, at = { x, FLOOR + 108 } },
    }
end

-- An emoji in a speech bubble whose tail points down and to the left.
function banner.bubble(emoji, x, y)
    return {
        art.polygon({ { x - 40, y - 16 }, { x - 52, y - 52 }, { x - 10, y - 36 } }, 2, theme.white),
        art.ellipse({ 112, 98 }, { x, y }, theme.white),
        art.ellipse({ 100, 86 }, { x, y }, theme.well),
        art.emoji(emoji, 68, { x, y }),
    }
end

function banner.rays(x, y)
    return art.rays(14, 520, "#FFFFFF30", { inside = true, at = { x, y } })
end

-- `count` things spread evenly but without a pattern over the upper part; make(index, at).
function banner.scatter(count, make)
    local layers = {}
    for index = 1, count do
        local across, up = index * 0.7549 % 1, index * 0.5698 % 1
        layers[index] = make(index, { across * 530 - 265, up * 170 - 52 })
    end
    return layers
end

function banner.confetti()
    local colors = { theme.red, theme.white, theme.blue, theme.green, theme.pink }
    return banner.scatter(34, function(index, at)
        return art.box({ 13, 7 }, at, 2, colors[index % #colors + 1], { rotation = index * 47 })
    end)
end

function banner.rain()
    return banner.scatter(30, function(_, at)
        return art.line({ at, { at[1] - 6, at[2] - 20 } }, 3, "#FFFFFF70", { inside = true })
    end)
end

function banner.stars()
    return banner.scatter(26, function(index, at)
        local size = 4 + index % 3 * 2.5
        return art.polygon(art.star_points(size, size * 0.3, 4), 0.5, "#FFF6C4", { at = at })
    end)
end

-- A heap of coins, `rows` high, standing at `x`.
function banner.coins(rows, x)
    local layers = {}
    for row = rows, 1, -1 do
        for place = 0, rows - row do
            local at = { x + (place - (rows - row) / 2) * 38, FLOOR + row * 22 }
            local tilt = (place * 3 + row * 5) % 7 * 9 - 27
            table.insert(layers, { sprite = COIN, size = 54, at = at, rotation = tilt })
        end
    end
    return layers
end

local function flatten(layers, into)
    for _, layer in ipairs(layers) do
        if layer and layer[1] then
            flatten(layer, into)
        elseif layer then
            into[#into + 1] = layer
        end
    end
    return into
end

-- `sky` is what lies behind the floor and `stage` what stands on it; lists of layers, or of lists.
function banner.picture(color, sky, stage)
    return art.sprite(banner.SIZE, flatten({
        art.box(banner.SIZE, nil, 22, { color, theme.shade(color, 1.55) }),
        sky,
        art.ellipse({ 1000, 170 }, { 0, -142 }, theme.shade(color, 0.84), { inside = true }),
        stage,
    }, {}))
end

return banner
