-- The pictures of the loading screens.
local person, skeleton = require("lib.people.person"), require("lib.people.skeleton")
local ui = require("lib.ui")

local art, theme = ui.art, ui.theme
local resources = { ["Models/TitleIsland"] = require("lib.scenery.title_island") }

local function add(name, sprite)
    resources["Image/Title/" .. name] = sprite
end

add("Island", art.sprite(720, {
    {
        snapshot = {
            model = "Models/TitleIsland", pitch = 20, turn = -20, focus = { 0, 10, 0 }, span = 54,
        },
    },
}))

local rays = {}
for index = 1, 12 do
    local function rim(offset)
        local angle = math.rad(index * 30 + offset)
        return { 128 * math.sin(angle), 128 * math.cos(angle) }
    end
    rays[index] = art.polygon({ { 0, 0 }, rim(0), rim(15) }, 0, "#FFFFFF26")
end
table.insert(rays, art.ellipse(110, nil, "#FFFBE0B0", { blur = 70 }))
table.insert(rays, art.ellipse(300, nil, theme.white, { stroke = 50, blur = 60, erases = true }))
add("Rays", art.sprite(256, rays))

local function puffs(color, y)
    return art.ellipse(74, { -44, y - 2 }, color), art.ellipse(92, { 6, y + 6 }, color),
        art.ellipse(56, { 56, y - 10 }, color), art.box({ 200, 44 }, { 0, y - 22 }, 22, color)
end
local cloud = { puffs("#D9ECFC", -5) }
table.move({ puffs(theme.white, 0) }, 1, 4, #cloud + 1, cloud)
add("Cloud", art.sprite({ 220, 110 }, cloud))

-- Each letter leans a little, on a rim and a shadow made of copies of itself.
local function logo(letters)
    local layers = {}
    local function stamp(radius, drop, color)
        for index, letter in ipairs(letters) do
            local place = index - (#letters + 1) / 2
            for step = 1, radius > 0 and 20 or 1 do
                local angle = math.rad(step * 18)
                local x, y = radius * math.sin(angle), radius * math.cos(angle)
                local at = { place * 116 + x, 14 - 5 * place * place - drop + y }
                table.insert(layers, art.letters(letter, 118, at, color, { rotation = -4 * place }))
            end
        end
    end
    stamp(16, 8, theme.navy)
    stamp(16, 0, theme.indigo)
    stamp(7, 0, theme.indigo)
    stamp(1.5, 5, "#E8862A")
    stamp(1.5, 0, { "#FFFFFF", "#FFD94E" })
    return art.sprite({ 660, 200 }, layers)
end
add("Logo", logo({ "马", "洛", "芬", "学", "院" }))

-- `arms` is how far each is raised sideways, in degrees: the left, then the right.
local function student(name, model, outfit, turn, arms)
    local template = "Prefabs/Pictures/Title" .. name
    local figure = person.figure("Models/People/" .. model, "Material/Student/NPC_XS_" .. outfit)
    resources[template] = { children = { figure } }
    local pose = {
        [skeleton.bone("UpperArm", "L")] = { -15, 0, -arms[1] },
        [skeleton.bone("UpperArm", "R")] = { -15, 0, arms[2] },
        [skeleton.bone("Head")] = { -4, 0, turn / 4 },
    }
    local snapshot = {
        template = template, pitch = 8, turn = turn, focus = { 0, 2.5, 0 }, span = 5.4, pose = pose,
    }
    add(name, art.sprite(300, {
        art.ellipse({ 130, 26 }, { 0, -134 }, "#1E5A3048", { blur = 6 }),
        { snapshot = snapshot },
    }))
end
student("Boy", "XueSheng_0", "NAN_2", 20, { 20, 115 })
student("Girl", "XueSheng_2", "NV_3", -20, { 115, 20 })
student("Graduate", "XueSheng_1", "NV_11", 0, { 112, 112 })

return resources
