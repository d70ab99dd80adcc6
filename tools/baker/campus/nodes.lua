-- The small node descriptions that a campus's scene is put together from.
local area = require("lib.area")

local nodes = {}

-- The camera's turn: a model with this rotation about y faces it, and lettering with FLAT_TO_VIEW
-- lies in the plane of the screen.
nodes.FACING_CAMERA = 135
nodes.FLAT_TO_VIEW = { 35, -45, 0 }

function nodes.position(at, y)
    return { at[1], y or 0, at[2] }
end

-- An empty node on the ground.
function nodes.point(name, at, turn)
    return { name = name, position = nodes.position(at), rotation = turn }
end

-- Nodes named `name` and a number, and their paths from a node whose child `parent` holds them.
function nodes.points(parent, name, spots)
    local group, paths = { name = parent, children = {} }, {}
    for index, spot in ipairs(spots) do
        group.children[index] = nodes.point(name .. index, spot)
        paths[index] = ("%s/%s%d"):format(parent, name, index)
    end
    return group, paths
end

-- `fields` are further fields of the renderer.
function nodes.drawn(name, model, fields)
    local renderer = { type = "MeshRenderer", model = model }
    for key, value in pairs(fields or {}) do
        renderer[key] = value
    end
    return { name = name, components = { renderer } }
end

function nodes.placed(node, position, rotation)
    node.position, node.rotation = position, rotation
    return node
end

function nodes.lettering(text, size, width, color)
    return {
        name = "Text",
        components = {
            { type = "WorldText", text = text, size = size, maxWidth = width, color = color },
        },
    }
end

-- A "WalkGround" or a "WalkCut" over rectangles.
function nodes.walk_shape(kind, areas)
    local boxes = {}
    for index, a in ipairs(areas) do
        boxes[index] = { center = { area.center(a) }, size = { area.size(a) } }
    end
    return { type = kind, boxes = boxes }
end

-- Components that send a tap on a box over the rectangle to the nearest "OnTap" above.
function nodes.tappable(a, height)
    local x, z = area.center(a)
    local width, depth = area.size(a)
    return {
        { type = "BoxCollider", center = { x, height / 2, z }, size = { width, height, depth } },
        { type = "TapTarget", onTap = "OnTap" },
    }
end

return nodes
