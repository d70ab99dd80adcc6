-- The drawings of the cards and their boxes.
local ui = require("lib.ui")
local art, theme = ui.art, ui.theme

local card_art = { SIZE = { 190, 264 }, PICTURE = { 166, 156 } }

-- In the order of the rarities: a card's rim, and its ground above and below.
card_art.RARITIES = {
    { name = "普通", rim = "#8FB4FF", ground = { "#4A63CF", "#2B338A" } },
    { name = "稀有", rim = "#DD8CFF", ground = { "#8A3FC4", "#461A6B" } },
    { name = "史诗", rim = "#FFD766", ground = { "#C9682B", "#6B2A16" } },
}

local function append(layers, more)
    return table.move(more, 1, #more, #layers + 1, layers)
end

-- Rays that fade towards their ends.
function card_art.light(color)
    local layers = art.rays(12, 100, color)
    layers[#layers + 1] = art.ellipse(340, nil, theme.white, {
        stroke = 104, blur = 66, erases = true,
    })
    layers[#layers + 1] = art.ellipse(84, nil, color, { blur = 60 })
    return art.sprite(200, layers)
end

local function twinkle(size, at, color, options)
    options = options or {}
    options.at = at
    return art.polygon(art.star_points(size, size * 0.3, 4), 0.5, color, options)
end

function card_art.picture(subject, left, right, color)
    local layers = { art.box(card_art.PICTURE, nil, 14, { theme.shade(color, 1.4), color }) }
    append(layers, art.rays(10, 130, "#FFFFFF2E", { inside = true }))
    return art.sprite(card_art.PICTURE, append(layers, {
        art.ellipse(104, { 0, 2 }, "#FFFFFF80", { blur = 40, inside = true }),
        art.ellipse({ 260, 90 }, { 0, -86 }, theme.shade(color, 0.78), { inside = true }),
        art.ellipse({ 84, 16 }, { 4, -52 }, "#00000038", { blur = 8, inside = true }),
        twinkle(8, { -62, 14 }, "#FFFFFFD0"),
        twinkle(6, { 66, -16 }, "#FFFFFFD0"),
        art.emoji(right, 40, { 56, 50 }, { rotation = -12 }),
        art.emoji(subject, 98, { 4, -2 }),
        art.emoji(left, 48, { -53, -47 }, { rotation = 10 }),
    }))
end

local function blank(rim, ground)
    local width, height = table.unpack(card_art.SIZE)
    return {
        art.box(card_art.SIZE, nil, 22, { theme.shade(rim, 1.35), theme.shade(rim, 0.85) }),
        art.box({ width - 10, height - 10 }, nil, 18, ground),
    }
end

function card_art.ground(rarity)
    return art.sprite(card_art.SIZE, append(blank(rarity.rim, rarity.ground), {
        art.box({ 172, 162 }, { 0, 42 }, 17, theme.shade(rarity.ground[2], 0.7)),
    }))
end

-- A card's face as nodes, which the code fills: ground, picture, name, and any further children.
function card_art.face(options)
    return ui.image({
        "Image_Bg",
        anchor = "fill",
        ui.image({ "Image_Icon", size = card_art.PICTURE, at = { 0, 42 } }),
        ui.text({
            "Text_CardName",
            font = 27,
            color = theme.white,
            wraps = false,
            size = { 170, 38 },
            at = { 0, options.name_at },
            active = options.named,
        }),
        ui.children_of(options),
    })
end

function card_art.back()
    local gold, layers = "#FFDD7A", blank("#F3C75A", { "#5560CC", "#2C2F7E" })
    for x = -1, 1, 2 do
        for y = -1, 1, 2 do
            layers[#layers + 1] = twinkle(11, { x * 56, y * 92 }, gold)
        end
    end
    return art.sprite(card_art.SIZE, append(layers, {
        art.box({ 158, 232 }, nil, 12, "#FFDD7A80", { stroke = 2 }),
        art.polygon(art.star_points(66, 54, 12), 2, { gold, "#E8A52C" }),
        art.ellipse(96, nil, { "#FFFFFF", "#DDE1FF" }),
        art.emoji("🎓", 70),
    }))
end

-- A small card, which stands for a number of them.
function card_art.token(look)
    return art.sprite({ 30, 38 }, {
        art.box({ 28, 36 }, nil, 6, look.rim),
        art.box({ 22, 30 }, nil, 4, look.ground),
        twinkle(9, { 0, 0 }, look.rim),
    })
end

-- A chest is two sprites of this size, laid over each other, so that its lid can fly off.
card_art.CHEST = { 200, 170 }

local function bands(height, y, metal)
    local layers = {}
    for index, x in ipairs({ -54, 54 }) do
        local shine = { theme.shade(metal, 1.3), theme.shade(metal, 0.85) }
        layers[index] = art.box({ 22, height }, { x, y }, 0, shine, { inside = true })
    end
    return layers
end

function card_art.chest_body(wood, metal)
    local edge = theme.shade(wood, 0.45)
    local layers = {
        art.box({ 172, 84 }, { 0, -38 }, { 4, 4, 18, 18 }, { wood, theme.shade(wood, 0.7) }),
        art.line({ { -84, -28 }, { 84, -28 } }, 2.5, edge .. "70", { inside = true }),
        art.line({ { -84, -54 }, { 84, -54 } }, 2.5, edge .. "70", { inside = true }),
    }
    append(layers, bands(84, -38, metal))
    for _, rivet in ipairs({ { -54, -24 }, { 54, -24 }, { -54, -62 }, { 54, -62 } }) do
        layers[#layers + 1] = art.ellipse(8, rivet, theme.shade(metal, 0.6))
    end
    return art.sprite(card_art.CHEST, append(layers, {
        art.box({ 174, 86 }, { 0, -38 }, { 4, 4, 18, 18 }, edge, { stroke = 4 }),
        art.box({ 184, 16 }, { 0, -2 }, 6, edge),
        art.box({ 177, 9 }, { 0, -2 }, 3, theme.shade(metal, 0.85)),
    }))
end

function card_art.chest_lid(wood, metal)
    local edge, dome = theme.shade(wood, 0.45), { 44, 44, 2, 2 }
    local layers = {
        art.box({ 176, 68 }, { 0, 42 }, dome, { theme.shade(wood, 1.35), wood }),
        art.box({ 130, 10 }, { 0, 62 }, 5, "#FFFFFF50", { inside = true }),
    }
    append(layers, bands(68, 42, metal))
    return art.sprite(card_art.CHEST, append(layers, {
        art.box({ 178, 70 }, { 0, 42 }, dome, edge, { stroke = 4 }),
        art.box({ 190, 20 }, { 0, 12 }, 8, edge),
        art.box({ 183, 13 }, { 0, 12 }, 5, { theme.shade(metal, 1.4), metal }),
        art.box({ 48, 54 }, { 0, 0 }, { 10, 10, 24, 24 }, edge),
        art.box({ 41, 47 }, { 0, 0 }, { 7, 7, 21, 21 }, { "#FFEE9A", "#F2AE22" }),
        art.polygon(art.star_points(13, 6.5, 5), 1.5, edge, { at = { 0, 1 } }),
    }))
end

return card_art
