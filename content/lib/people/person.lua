-- Puts a person together. An *outfit* is a table of colours (see body.lua), a `style` of hair and a
-- list of what it `wears` (the keys of head.WORN and body.WORN, and "lashes").
local s, c = require("lib.shapes"), require("lib.palette")
local body = require("lib.people.body")
local head = require("lib.people.head")
local skeleton = require("lib.people.skeleton")

local person = {}

person.CLIPS = "Animation/Person"
person.SKIN = { fair = "#FFE6CB", warm = "#FFD8AE", tan = "#F7C08C", deep = "#D0946A" }
person.HAIR = {
    black = "#3B3446", dark = "#54392F", brown = "#85532F", ginger = "#D9772F", fair = "#E9BC5A",
    plum = "#70405F", grey = "#C9CAD3",
}

local function worn(name)
    local on_head = head.WORN[name] or head.HAIR[name]
    return on_head and head.on_skull(on_head) or assert(body.WORN[name], "nobody can wear " .. name)
end

-- A model of only these things, to be worn over a body.
function person.garments(names)
    local parts = {}
    for index, name in ipairs(names) do
        parts[index] = worn(name)
    end
    return parts
end

-- A body that can be dressed in any of the outfits, and that `always` wears these things besides.
function person.model(outfits, always)
    local parts = {
        head.face(), body.trunk_and_limbs(), body.quilt(),
        s.group({ only = "undressed" }, person.garments({ "towel", "lather" })),
        s.group({ unless = "undressed" }, person.garments(always or {})),
    }
    local seen = { lashes = true }
    for _, outfit in ipairs(outfits) do
        for _, name in ipairs({ outfit.style, table.unpack(outfit.wears or {}) }) do
            local unless = not head.HAIR[name] and "undressed" or nil
            parts[#parts + 1] = not seen[name] and s.group({ only = name, unless = unless },
                worn(name))
            seen[name] = true
        end
    end
    return s.model(parts)
end

function person.material(outfit)
    local skin = outfit.skin or person.SKIN.warm
    local function covering(color, otherwise)
        return color == "skin" and skin or color or otherwise
    end
    return {
        base = "Material/Character",
        tags = { outfit.style, table.unpack(outfit.wears or {}) },
        colors = {
            skin = skin, cheek = c.mix(skin, "#FF6F6F", 0.4), hair = outfit.hair,
            top = outfit.top, cuff = covering(outfit.cuff, outfit.top),
            bottom = outfit.bottom,
            sock = covering(outfit.sock, outfit.bottom), shoes = outfit.shoes or c.charcoal,
            accent = outfit.accent or c.white, quilt = c.mix(outfit.top, c.sky, 0.45),
        },
    }
end

function person.renderer(name, model, material, blob)
    return {
        name = name,
        components = {
            {
                type = "MeshRenderer", model = model, material = material, moving = true,
                blob = blob,
            },
        },
    }
end

-- The animated figure: the skeleton and the renderer that follows it.
function person.figure(model, material, clips)
    return {
        name = "Model",
        components = { { type = "Animator", clips = clips or person.CLIPS, poseOnDemand = true } },
        children = { skeleton.nodes(), person.renderer("Npc_Body", model, material, { 2.2, 2.2 }) },
    }
end

-- A character's template; `role` is the type of the component that runs it.
function person.template(role, figure)
    local components = { { type = "CustomAI" }, { type = "Avoidance" }, { type = role } }
    table.insert(figure.components, { type = "AnimationTriggerEvent" })
    return { components = components, children = { figure } }
end

return person
