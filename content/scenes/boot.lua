-- The boot scene: the managers that last the whole run, and the loading screen.
local motion = require("lib.motion")
local sky, ui = require("lib.ui.sky"), require("lib.ui")

local art, theme = ui.art, ui.theme

local function picture(name, size, options)
    options[1], options.sprite, options.size = name, "Image/Title/" .. name, size
    return ui.image(options)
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
        at = { 0, 262 },
        with = motion.endless(1.6, { Boy = sway(2), Girl = sway(2), Graduate = sway(-2) }),
        standing("Boy", -185, 14, 225),
        standing("Girl", 185, 14, 225),
        standing("Graduate", 0, 0, 250),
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
    lawn(),
    ui.node({
        "Middle",
        inset = { 0, 250, 0, 400 },
        picture("Island", nil, { inset = { 30, -10, 30, -20 } }),
        sky.cloud({ 0.5, 0.14 }, { -290, 0 }, 260),
        sky.cloud({ 0.5, 0.2 }, { 305, 0 }, 220),
    }),
    students(),
    ui.node({
        "Title",
        anchor = "top",
        at = { 0, -160 },
        picture("Logo", { 660, 200 }, {}),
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
