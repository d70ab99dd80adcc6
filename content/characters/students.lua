-- The three student bodies, the visitor, and the outfits the game deals out among them.
local s, c = require("lib.shapes"), require("lib.palette")
local person = require("lib.people.person")

local hair, skin = person.HAIR, person.SKIN
local DENIM, GOWN = "#4C6FAE", "#4A5CC4"

-- The last of each list is the graduation gown.
local BOYS = {
    { style = "short", hair = hair.black, top = c.red, bottom = DENIM, shoes = c.white,
        wears = { "hood" }, accent = c.cream },
    { style = "spiky", hair = hair.brown, top = c.yellow, cuff = "skin", bottom = c.navy,
        sock = "skin", shoes = c.red, wears = { "stripe" }, accent = c.orange },
    { style = "parted", hair = hair.dark, skin = skin.fair, top = c.indigo, bottom = c.grey,
        wears = { "tie", "glasses" }, accent = c.red },
    { style = "curly", hair = hair.black, skin = skin.deep, top = c.orange, bottom = c.charcoal,
        shoes = c.white, wears = { "stripe" } },
    { style = "bowl", hair = hair.black, top = c.teal, cuff = c.white, bottom = c.beige,
        shoes = c.walnut, wears = { "collar", "backpack" }, accent = c.orange },
    { style = "cropped", hair = hair.dark, skin = skin.tan, top = c.white, cuff = "skin",
        bottom = c.blue, sock = "skin", wears = { "peaked_cap", "stripe" }, accent = c.red },
    { style = "short", hair = hair.ginger, skin = skin.fair, top = c.green, bottom = c.walnut,
        wears = { "scarf" }, accent = c.yellow },
    { style = "spiky", hair = hair.black, skin = skin.tan, top = c.blue, bottom = c.blue,
        shoes = c.white, wears = { "stripe" } },
    { style = "parted", hair = hair.fair, skin = skin.fair, top = c.coral, cuff = "skin",
        bottom = DENIM, shoes = c.yellow, wears = { "dungarees" } },
    { style = "bowl", hair = hair.brown, top = c.purple, bottom = c.charcoal, shoes = c.white,
        wears = { "hood" }, accent = c.lilac },
    { style = "short", hair = hair.dark, top = c.sky, cuff = "skin", bottom = c.dark_green,
        wears = { "collar", "glasses", "backpack" }, accent = c.wine },
    { style = "parted", hair = hair.dark, top = GOWN, bottom = c.charcoal, wears = { "gown" },
        accent = c.gold },
}

local function girl(outfit)
    table.insert(outfit.wears, "lashes")
    return outfit
end

local function in_skirt(outfit)
    table.insert(outfit.wears, "skirt")
    outfit.sock = outfit.sock or c.white
    return girl(outfit)
end

local GIRLS = {
    in_skirt({ style = "pigtails", hair = hair.brown, top = c.pink, bottom = c.wine,
        shoes = c.wine, wears = { "collar" }, accent = c.red }),
    in_skirt({ style = "bob", hair = hair.black, skin = skin.fair, top = c.white, bottom = c.indigo,
        sock = c.navy, wears = { "scarf" }, accent = c.red }),
    girl({ style = "ponytail", hair = hair.dark, skin = skin.tan, top = c.yellow, bottom = DENIM,
        shoes = c.white, wears = { "stripe" } }),
    in_skirt({ style = "buns", hair = hair.black, top = c.red, cuff = "skin", bottom = c.red,
        wears = { "collar" } }),
    in_skirt({ style = "long", hair = hair.fair, skin = skin.fair, top = c.sky, bottom = c.blue,
        shoes = c.navy, wears = { "collar" } }),
    girl({ style = "bun", hair = hair.black, skin = skin.deep, top = c.lime, cuff = "skin",
        bottom = c.purple, shoes = c.white, wears = { "dungarees" } }),
    in_skirt({ style = "long", hair = hair.dark, top = c.lilac, bottom = c.purple,
        wears = { "glasses" } }),
    girl({ style = "ponytail", hair = hair.ginger, skin = skin.fair, top = c.teal, bottom = c.navy,
        sock = "skin", shoes = c.coral, wears = { "backpack" }, accent = c.yellow }),
    girl({ style = "bob", hair = hair.plum, top = c.orange, bottom = c.charcoal, shoes = c.white,
        wears = { "stripe" }, accent = c.cream }),
    in_skirt({ style = "pigtails", hair = hair.black, skin = skin.tan, top = c.mint,
        bottom = c.dark_green, wears = { "tie" }, accent = c.rose }),
    girl({ style = "bob", hair = hair.dark, top = GOWN, bottom = c.charcoal, wears = { "gown" },
        accent = c.rose }),
}

local resources = {
    ["Models/People/ChefsWhites"] = s.model(person.garments({ "toque", "white_apron" })),
}

local MATERIALS = {
    [BOYS] = "Material/Student/NPC_XS_NAN_", [GIRLS] = "Material/Student/NPC_XS_NV_",
}

-- Hair that would stick through a mortarboard is let down.
local UNDER_A_HAT = {
    spiky = "short", curly = "bowl", buns = "pigtails", bun = "long", ponytail = "long",
}

-- The gown on someone who otherwise goes about in `everyday`.
local function gown_over(gown, everyday)
    local outfit = {
        style = UNDER_A_HAT[everyday.style] or everyday.style, hair = everyday.hair,
        skin = everyday.skin, accent = everyday.top, wears = { table.unpack(gown.wears) },
    }
    for _, name in ipairs(everyday.wears) do
        outfit.wears[#outfit.wears + 1] = name == "glasses" and name or nil
    end
    return setmetatable(outfit, { __index = gown })
end

for outfits, prefix in pairs(MATERIALS) do
    for number, outfit in ipairs(outfits) do
        resources[prefix .. number] = person.material(outfit)
        if number < #outfits then
            local gown = gown_over(outfits[#outfits], outfit)
            resources[("%s%d_%d"):format(prefix, #outfits, number)] = person.material(gown)
        end
    end
end

local function add(name, role, outfits, always)
    local model, material = "Models/People/" .. name, MATERIALS[outfits] .. 1
    local figure = person.figure(model, material)
    -- Shown only at the cooking school.
    local whites = person.renderer("Npc_Chushi", "Models/People/ChefsWhites", material)
    whites.active = false
    table.insert(figure.children, whites)
    resources[model] = person.model(outfits, always)
    local template = person.template(role, figure)
    if role == "Student" then
        table.insert(template.components,
            { type = "BoxCollider", center = { 0, 2.25, 0 }, size = { 1.6, 4.5, 1.6 } })
        table.insert(template.components, { type = "TapTarget", onTap = "OnTap" })
    end
    resources["Prefabs/Roles/" .. name] = template
end

add("XueSheng_0", "Student", BOYS)
add("XueSheng_1", "Student", GIRLS)
add("XueSheng_2", "Student", GIRLS, { "bow" })
add("Customer", "Customer", BOYS, { "camera" })

return resources
