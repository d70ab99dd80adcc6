-- The tutorial's canvas: above the game and its pop-ups, below adverts and the loading screen.
local owl = require("lib.ui.owl")
local ui = require("lib.ui")

local art, theme = ui.art, ui.theme

local DIM = "#14183370"
-- More than any window measures in layout units.
local FAR = 6000
-- The speech box stays clear of the buttons along the bottom.
local BOX_BOTTOM, BOX_SIZE = 150, { 680, 190 }

-- A lit hole in the dark, which the four blocks round it carry to the screen's edges.
local function spotlight()
    local hole = art.sprite(88, {
        art.box(88, nil, 0, DIM),
        art.box(72, nil, 30, theme.white, { erases = true }),
        art.box(76, nil, 32, theme.gold, { stroke = 5 }),
    }, 42)
    local function block(anchor, pivot, size)
        return ui.image({ anchor = anchor, pivot = pivot, size = size, color = DIM })
    end
    return ui.image({
        "Spotlight",
        sprite = hole,
        active = false,
        block("left_edge", { 1, 0.5 }, { FAR, 2 * FAR }),
        block("right_edge", { 0, 0.5 }, { FAR, 2 * FAR }),
        block("top_edge", { 0.5, 0 }, { 0, FAR }),
        block("bottom_edge", { 0.5, 1 }, { 0, FAR }),
    })
end

-- A white glove, pointing up, with its tip at the sprite's middle.
local function glove()
    local parts = {
        { { 28, 84 }, { 0, -44 }, 14 },
        { { 26, 50 }, { 24, -72 }, 13 },
        { { 25, 48 }, { 46, -77 }, 12 },
        { { 80, 62 }, { 20, -98 }, 26 },
        { { 26, 56 }, { -24, -92 }, 13, { rotation = 40 } },
    }
    local layers = {}
    for _, pass in ipairs({ { 10, theme.navy }, { 0, theme.white } }) do
        local growth, color = table.unpack(pass)
        for _, part in ipairs(parts) do
            local size, at, radius, options = table.unpack(part)
            local grown = { size[1] + growth, size[2] + growth }
            layers[#layers + 1] = art.box(grown, at, radius + growth / 2, color, options)
        end
    end
    return art.sprite(300, {
        { sprite = art.sprite(300, layers) },
        art.line({ { 13, -54 }, { 13, -76 } }, 3, theme.disabled),
        art.line({ { 36, -60 }, { 36, -78 } }, 3, theme.disabled),
        art.box({ 76, 30 }, { 20, -133 }, 13, theme.navy),
        art.box({ 66, 20 }, { 20, -133 }, 8, theme.orange),
    })
end

local function speech_box()
    local arrow = art.polygon({ { -10, 6 }, { 10, 6 }, { 0, -7 } }, 3, theme.orange)
    return ui.panel({
        "dialog",
        anchor = "bottom",
        at = { 0, BOX_BOTTOM },
        size = BOX_SIZE,
        radius = 36,
        shadow = true,
        border = 6,
        border_color = theme.indigo,
        color = theme.white,
        active = false,
        ui.panel({
            "Name",
            anchor = "top_left",
            at = { 250, 28 },
            size = { 176, 54 },
            radius = 27,
            color = theme.indigo,
            ui.text({ text = "咕咕主任", font = 28, color = theme.white }),
        }),
        ui.text({ "Text", font = 32, align = "Left", inset = { 36, 30, 30, 40 } }),
        ui.row({
            "continue",
            anchor = "bottom_right",
            at = { -28, 14 },
            gap = 4,
            active = false,
            ui.text({ text = "点击继续", font = 22, color = theme.muted }),
            ui.image({ sprite = art.sprite(28, { arrow }), size = 28 }),
        }),
    })
end

local function presenter()
    return ui.node({
        "Model",
        anchor = "bottom",
        at = { -215, BOX_BOTTOM + BOX_SIZE[2] - 14 },
        size = owl.size,
        active = false,
        with = { type = "GuidePresenter", wing = "Wing", eyelids = "Eyelids" },
        ui.image({ "Wing", sprite = owl.wing, size = owl.wing_size, at = owl.shoulder }),
        ui.image({ "Body", sprite = owl.body, size = owl.size }),
        ui.image({ "Eyelids", sprite = owl.eyelids, size = owl.size }),
    })
end

return {
    ["Prefabs/UI/GuideCanvas"] = ui.canvas({
        "GuideCanvas",
        order = 50,
        ui.node({
            "GuidePanel",
            anchor = "fill",
            -- It takes every tap while a sequence runs.
            ui.image({ "OverLay", anchor = "fill", color = "#00000000" }),
            spotlight(),
            speech_box(),
            presenter(),
            ui.node({
                "finger",
                active = false,
                with = { type = "GuideFinger", hand = "Hand", spotlight = "../Spotlight" },
                ui.image({ "Hand", sprite = glove(), size = 300, rotation = 45 }),
            }),
        }),
    }),
}
