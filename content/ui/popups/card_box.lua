-- The four card boxes, and the animation of one opening.
local boxes = require("tables.card_boxes")
local card_art = require("lib.card_art")
local ui = require("lib.ui")
local theme = ui.theme

local SLOT, BUTTON = { 302, 404 }, { 138, 80 }
local TOKENS = {
    any = card_art.token({ rim = "#F3C75A", ground = "#4048AA" }),
    rare = card_art.token(card_art.RARITIES[2]),
    epic = card_art.token(card_art.RARITIES[3]),
}

local function chest(box, options)
    options.size = card_art.CHEST
    table.insert(options, ui.image({ "Body", sprite = card_art.chest_body(table.unpack(box.colors)),
        anchor = "fill" }))
    table.insert(options, ui.image({ "Lid", sprite = card_art.chest_lid(table.unpack(box.colors)),
        anchor = "fill" }))
    return ui.node(options)
end

local function count(name, token, x)
    return {
        ui.image({ "Token", sprite = token, size = { 27, 34 }, at = { x - 19, 0 } }),
        ui.text({ name, font = 23, size = { 44, 34 }, wraps = false, at = { x + 18, 0 } }),
    }
end

local function legend(token, words)
    return {
        ui.image({ "Token", sprite = token, size = { 27, 34 } }),
        ui.text({ text = words, font = 22, color = theme.muted }),
    }
end

local function counts()
    return {
        ui.panel({
            "ImageBg",
            color = theme.paper,
            size = { 94, 46 },
            at = { -95, -62 },
            count("Text_TotalCount", TOKENS.any, 0),
        }),
        ui.panel({
            "ImageBg1",
            color = theme.paper,
            size = { 186, 46 },
            at = { 49, -62 },
            count("Text_xiYouCount", TOKENS.rare, -42),
            count("Text_shiShiCount", TOKENS.epic, 42),
        }),
    }
end

local function paid_buttons()
    local function label(name, options)
        options[1], options.outline, options.outline_width = name, "#00000038", 2
        return ui.text(options)
    end
    return {
        ui.button({
            "CostButton",
            text = "",
            icon = "diamond",
            font = 30,
            color = theme.gold,
            size = BUTTON,
            at = { -73, -142 },
        }),
        ui.button({
            "AdButton",
            text = "",
            font = 27,
            color = theme.blue,
            size = BUTTON,
            at = { 73, -142 },
            ui.icon({ "Image", icon = "play", size = 44, anchor = "left", at = { 14, 3 } }),
            label("Label_AD", { font = 23, inset = { 58, 2, 8, 9 } }),
        }),
    }
end

local function free_button()
    return {
        ui.button({ "AdButton", text = "", size = { 284, 80 }, at = { 0, -142 },
            ui.red_point() }),
        ui.text({ "Timer", font = 30, outline = "#00000060", size = { 270, 44 },
            at = { 0, -139 } }),
    }
end

local function slot(box, id)
    local color = box.colors[1]
    return ui.card({
        "Box" .. id,
        with = not box.waits and { type = "CardBoxMessage" } or nil,
        ui.panel({
            "Image_Bg",
            color = { theme.shade(color, 1.25), theme.shade(color, 1.7) },
            radius = 14,
            anchor = "top",
            at = { 0, -9 },
            size = { SLOT[1] - 18, 222 },
            ui.image({ "Light", sprite = card_art.light("#FFFFFF70"), size = 220, at = { 0, -2 } }),
            chest(box, { "Chest", at = { 0, -22 }, scale = 0.76 + id % 4 * 0.05 }),
            ui.text({
                "Text_BoxName",
                font = 30,
                outline = theme.shade(color, 0.55),
                anchor = "top",
                at = { 0, -6 },
            }),
        }),
        counts(),
        box.waits and free_button() or paid_buttons(),
    })
end

-- The chest drops in, rattles (the more, the more cards it holds), crouches and bursts open.
local function opening(id)
    local landed = 0.35
    local rattles = 2 + boxes[id].cards // 2
    local rocking = { { 0, 0, 0, 0 }, { landed, 0, 0, 0 } }
    for rattle = 1, rattles do
        local angle = (4 + rattle * 1.5) * (rattle % 2 * 2 - 1)
        rocking[#rocking + 1] = { landed + rattle * 0.11, 0, 0, angle }
    end
    local crouch = landed + (rattles + 1) * 0.11
    local burst = crouch + 0.14
    local length = burst + 0.6
    rocking[#rocking + 1] = { crouch, 0, 0, 0 }

    local tracks = {
        ["Chest" .. id] = {
            rotation = rocking,
            scale = {
                { 0, 0.2, 0.2, 1 }, { 0.2, 1.15, 1.15, 1 }, { landed, 1, 1, 1 },
                    { crouch, 1, 1, 1 },
                { burst, 1.16, 0.8, 1 }, { burst + 0.12, 0.94, 1.12, 1 }, { burst + 0.3, 1, 1, 1 },
            },
        },
        ["Chest" .. id .. "/Lid"] = {
            position = { { 0, 0, 0, 0 }, { burst, 0, 0, 0 }, { burst + 0.25, 46, 130, 0 } },
            rotation = { { 0, 0, 0, 0 }, { burst, 0, 0, 0 }, { burst + 0.25, 0, 0, -28 } },
        },
        Light = {
            rotation = { { 0, 0, 0, 0 }, { length, 0, 0, -70 } },
            scale = { { 0, 0, 0, 1 }, { burst, 0.55, 0.55, 1 }, { burst + 0.25, 1.2, 1.2, 1 } },
        },
    }
    for side = -1, 1 do
        tracks["Card" .. side + 2] = {
            scale = { { 0, 0, 0, 1 }, { burst, 0, 0, 1 }, { burst + 0.3, 1, 1, 1 } },
            position = { { 0, 0, 0, 0 }, { burst, 0, 0, 0 },
                { burst + 0.35, side * 130, 165 - side * side * 26, 0 } },
            rotation = { { 0, 0, 0, 0 }, { burst, 0, 0, 0 }, { burst + 0.35, 0, 0, -side * 20 } },
        }
    end
    for other in ipairs(boxes) do
        tracks["Chest" .. other] = tracks["Chest" .. other] or { scale = { { 0, 0, 0, 1 } } }
    end
    return { length = length, loop = false, tracks = tracks,
        events = { { time = length, action = "AniEvent" } } }
end

local slots, chests, cards, clips = {}, {}, {}, {}
for id, box in ipairs(boxes) do
    slots[id] = slot(box, id)
    chests[id] = chest(box, { "Chest" .. id, scale = 2 })
    clips["CardBoxAni_" .. id] = opening(id)
end
for index = 1, 3 do
    cards[index] = ui.image({ "Card" .. index, sprite = card_art.back(), size = { 152, 211 } })
end

local popup = ui.popup({
    "CardBox",
    title = "卡牌宝箱",
    size = { 680, 1010 },
    at = { 0, -20 },
    sheet = theme.well,
    on_show = "OnShow",
    on_close = "Close",
    with = {
        type = "CardBox",
        mParent = "#Slots",
        mTimerText = "#Timer",
        mDiamondText = "#Diamonds/Text",
        mAnimator = "#Opening",
        mAniBg = "AniBg",
    },
    ui.row({
        "Legend",
        anchor = "top_left",
        at = { 8, -9 },
        gap = 6,
        legend(TOKENS.any, "总数 "),
        legend(TOKENS.rare, "必得稀有 "),
        legend(TOKENS.epic, "必得史诗"),
    }),
    ui.chip({ "Diamonds", icon = "diamond", color = theme.white, size = { 180, 52 },
        anchor = "top_right" }),
    ui.grid({ "Slots", inset = { 0, 68, 0, 0 }, cell = SLOT, gap = 16, slots }),
})

table.insert(popup.children, ui.image({
    "AniBg",
    color = "#141833F8",
    anchor = "fill",
    active = false,
    ui.node({
        "Opening",
        at = { 0, -60 },
        with = { { type = "Animator", clips = { fade = 0, clips = clips } },
            { type = "AniEventCallBack" } },
        ui.image({ "Light", sprite = card_art.light("#FFE9A0"), size = 760 }),
        cards,
        chests,
    }),
}))

return { ["Prefabs/UI/Popups/CardBox"] = popup }
