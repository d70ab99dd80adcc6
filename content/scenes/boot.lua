-- The boot scene: the managers that last the whole run, and the loading screen.
local motion = require("lib.motion")
local sky, ui = require("lib.ui.sky"), require("lib.ui")

local art, theme = ui.art, ui.theme

local function picture(name, size, options)
    options[1], options.sprite, options.size = name, "Image/Title/" .. name, size
    return ui.image(options)
end

-- The letters stand on an arc, in coats: a shadow, a rim, an edge and the face.
local function logo(letters)
    local coats = {
        { drop = 9, color = theme.navy, rim = 16 },
        { drop = 0, color = theme.indigo, rim = 16 },
        { drop = 4, color = "#F08A24", rim = 2 },
        { drop = -2, color = "#FFF1A8", rim = 2 },
    }
    local nodes = {}
    for _, coat in ipairs(coats) do
        for index, letter in ipairs(letters) do
            local place = index - (#letters + 1) / 2
            table.insert(nodes, ui.text({
                text = letter, font = 114, color = coat.color, outline = coat.color,
                outline_width = coat.rim, rotation = -4 * place,
                at = { place * 118, 14 - 5 * place * place - coat.drop },
            }))
        end
    end
    return ui.node({ "Logo", nodes })
end

local function lawn()
    local crest = art.sprite({ 360, 40 }, {
        art.ellipse({ 330, 90 }, { -110, -27 }, "#9BD97A"),
        art.ellipse({ 330, 90 }, { 120, -29 }, "#8FD270"),
        art.ellipse({ 520, 110 }, { 0, -49 }, "#72C45F"),
    })
    return ui.node({
        "Lawn",
        anchor = "bottom_edge",
        size = { 0, 290 },
        ui.image({
            "Crest", sprite = crest, stretches = true, anchor = "top_edge", at = { 0, 116 },
            size = { 8, 120 },
        }),
        sky.wash("#72C45F", "#3E9C5C"),
    })
end

-- It takes a share of the height, so that a wide window has it behind the title and the students.
local function island()
    local band = ui.node({
        "Middle",
        anchor = "fill",
        picture("Island", nil, { inset = { 30, 0, 30, 0 } }),
        sky.cloud({ 0.5, 0.16 }, { -300, 0 }, 250),
        sky.cloud({ 0.5, 0.22 }, { 310, 0 }, 220),
    })
    local rect = band.components[1]
    rect.anchorMin, rect.anchorMax = { 0, 0.33 }, { 1, 0.82 }
    return band
end

local function students()
    local function sway(degrees)
        return { rotation = motion.to_and_fro(1.6, { 0, 0, -degrees }, { 0, 0, degrees }) }
    end
    local function standing(name, x, y, size)
        return picture(name, size, { pivot = { 0.5, 0.05 }, at = { x, y } })
    end
    return ui.node({
        "Students",
        anchor = "bottom",
        at = { 0, 226 },
        with = motion.endless(1.6, { Boy = sway(2), Girl = sway(2), Graduate = sway(-2) }),
        standing("Boy", -185, 26, 240),
        standing("Girl", 185, 26, 240),
        standing("Graduate", 0, 12, 265),
    })
end

local loading_screen = ui.canvas({
    "LoadingScreen",
    order = 100,
    with = { type = "LoadCtrl", TipText = "#TipText", version = "#Version", bar = "#Bar" },
    sky.wash("#3F8FEA", "#D6F3FF"),
    sky.rays({ 0.5, 0.6 }, 1000),
    sky.cloud({ 0.08, 0.72 }, nil, 220, 0.85),
    sky.cloud({ 0.95, 0.77 }, nil, 170, 0.7),
    island(),
    lawn(),
    students(),
    ui.node({
        "Title",
        anchor = "top",
        at = { 0, -145 },
        logo({ "马", "洛", "芬", "学", "院" }),
        ui.image({ "Cap", emoji = "🎓", size = 112, at = { -272, 66 }, rotation = 22 }),
    }),
    ui.bar({
        "Bar", size = { 620, 44 }, seconds = 0.8, percent = true, color = theme.gold,
        anchor = "bottom", at = { 0, 176 },
    }),
    sky.tip({ 0, 56 }),
    ui.text({ "Version", font = 22, color = "#FFFFFFC0", anchor = "bottom", at = { 0, 14 } }),
})

return {
    ["Scenes/0"] = {
        children = {
            { template = "Prefabs/Managers/AudioManager" },
            { template = "Prefabs/Managers/EffectManager" },
            loading_screen,
        },
    },
}
