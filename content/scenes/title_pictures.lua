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

local function put_on(node, hat)
    for _, child in ipairs(node.children or {}) do
        put_on(child, hat)
    end
    if node.name == skeleton.bone("Head") then
        table.insert(node.children, { template = skeleton.prop_path(hat) })
    end
end

-- `arms` is how far each is raised sideways, in degrees: the left, then the right.
local function student(name, model, outfit, turn, arms, hat)
    local template = "Prefabs/Pictures/Title" .. name
    local figure = person.figure("Models/People/" .. model, "Material/Student/NPC_XS_" .. outfit)
    if hat then
        put_on(figure, hat)
    end
    resources[template] = { children = { figure } }
    local pose = {
        [skeleton.bone("UpperArm", "L")] = { -15, 0, -arms[1] },
        [skeleton.bone("UpperArm", "R")] = { -15, 0, arms[2] },
        [skeleton.bone("Head")] = { -4, 0, turn / 4 },
    }
    local snapshot = {
        template = template, pitch = 8, turn = turn, focus = { 0, 2.6, 0 }, span = 5.7, pose = pose,
    }
    add(name, art.sprite(300, {
        art.ellipse({ 130, 26 }, { 0, -134 }, "#1E5A3048", { blur = 6 }),
        { snapshot = snapshot },
    }))
end
student("Boy", "XueSheng_0", "NAN_2", 20, { 20, 115 })
student("Girl", "XueSheng_2", "NV_1", -20, { 115, 20 })
student("Graduate", "XueSheng_1", "NV_11", 0, { 122, 122 }, "Dj_050_HEAD_LIMAO")

return resources
