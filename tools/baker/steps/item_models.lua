-- Each item's model and template for every level, and its icon.
local catalogue = require("baker.catalogue")
local finishes = require("lib.finishes")
local motion = require("lib.motion")
local shapes = require("lib.shapes")

local ICON_LEVEL = 3
local ICON_SIZE = 96
-- The smoke of a level-up is drawn for an item this wide.
local SMOKE_WIDTH = 4

local function smoke_anchor(item)
    local width = math.max(item.footprint[1], item.footprint[2])
    return {
        name = "FX3", position = { 0, item.hung and item.hung[1] or 1, 0 },
        scale = math.min(math.max(width / SMOKE_WIDTH, 0.7), 2.5),
    }
end

local function template(baker, item, level)
    local function renderer(suffix, part, fields)
        local path = ("Models/Items/%s%d%s"):format(item.key, level, suffix)
        baker.emit(path, finishes.apply(item.finish, shapes.model(part)), item.file)
        fields.type, fields.model, fields.material = "MeshRenderer", path, "Material/Item"
        return fields
    end

    local body, extras = item.model(level)
    extras = extras or {}
    local node = {
        name = item.file_name .. level, components = { renderer("", body, {}) },
        children = { smoke_anchor(item) },
    }
    local function add_switched(name, part, children)
        if part or children then
            local components = { part and renderer(name, part, { moving = true }) or nil }
            table.insert(node.children, {
                name = name, active = false, components = components, children = children,
            })
        end
    end
    add_switched("FX", extras.working, extras.particles)
    add_switched("FX2", extras.occupied)
    local moving = extras.moving
    if moving then
        table.insert(node.children, {
            name = "Moving", position = moving.at,
            components = { renderer("Moving", moving.part, { moving = true }) },
        })
        local animator = moving.always and motion.endless or motion.machine
        table.insert(node.components, animator(moving.seconds, { Moving = moving.track }))
    end
    return node
end

-- In the item's own colours, or with `bleach` in light grey for the drawer to tint.
local function icon(item, bleach)
    local snapshot = { template = catalogue.template(item, ICON_LEVEL) }
    local layer = { snapshot = snapshot, bleach = bleach, outline = "#1A1C40A0", stroke = 1.5 }
    return { size = { ICON_SIZE, ICON_SIZE }, layers = { layer } }
end

return function(baker)
    for _, item in ipairs(catalogue.item_list) do
        for level = 1, item.top_level do
            baker.emit(catalogue.template(item, level), template(baker, item, level), item.file)
        end
        for name, part in pairs(item.shows or {}) do
            baker.emit(catalogue.shown(item, name), shapes.model(part), item.file)
        end
        baker.emit("Image/ItemIcon/" .. item.key, icon(item, 0.5), item.file)
        baker.emit("Image/ItemPicture/" .. item.key, icon(item), item.file)
    end
end
