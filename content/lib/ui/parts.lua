-- The plain parts of the interface: one function for each widget. Each takes one table, whose
-- first entry may be the node's name and whose other entries are its children.
local art = require("lib.ui.art")
local theme = require("lib.ui.theme")

local parts = {}

-- The anchors' two corners; the pivot is their middle.
local ANCHORS = {
    center = { 0.5, 0.5, 0.5, 0.5 },
    top = { 0.5, 1, 0.5, 1 },
    bottom = { 0.5, 0, 0.5, 0 },
    left = { 0, 0.5, 0, 0.5 },
    right = { 1, 0.5, 1, 0.5 },
    top_left = { 0, 1, 0, 1 },
    top_right = { 1, 1, 1, 1 },
    bottom_left = { 0, 0, 0, 0 },
    bottom_right = { 1, 0, 1, 0 },
    top_edge = { 0, 1, 1, 1 },
    bottom_edge = { 0, 0, 1, 0 },
    left_edge = { 0, 0, 0, 1 },
    right_edge = { 1, 0, 1, 1 },
    across = { 0, 0.5, 1, 0.5 },
    fill = { 0, 0, 1, 1 },
}

local NODE_KEYS = "anchor inset pivot at size fit grow floats alpha clips taps "
    .. "active scale rotation with"

local function rect_of(options)
    local anchor = options.anchor or (options.inset and "fill") or "center"
    local corners = type(anchor) == "table" and { anchor[1], anchor[2], anchor[1], anchor[2] }
        or assert(ANCHORS[anchor], "there is no anchor " .. tostring(anchor))
    local middle = { (corners[1] + corners[3]) / 2, (corners[2] + corners[4]) / 2 }
    local rect = {
        type = "Rect",
        anchorMin = { corners[1], corners[2] },
        anchorMax = { corners[3], corners[4] },
        pivot = options.pivot or (type(anchor) == "string" and middle or nil),
        at = options.at,
        size = options.size,
        fit = options.fit,
        grow = options.grow,
        floats = options.floats,
        alpha = options.alpha,
        clips = options.clips,
        takesTaps = options.taps,
    }
    local inset = options.inset
    if inset then
        local left, top, right, bottom =
            table.unpack(type(inset) == "table" and inset or { inset, inset, inset, inset })
        rect.size = { -left - right, -top - bottom }
        rect.at = { (left - right) / 2, (bottom - top) / 2 }
    end
    return rect
end

-- Lists are flattened, and entries that are false (or the name) left out.
local function gather(entries, into)
    for _, entry in ipairs(entries) do
        if type(entry) == "table" and (entry.components or entry.template) then
            into[#into + 1] = entry
        elseif type(entry) == "table" then
            gather(entry, into)
        end
    end
    return into
end

function parts.children_of(options)
    return gather(options, {})
end

-- Makes the node of a part. `part` gives its default `name`, its own `keys`, its `components`,
-- children to put `before` and `after` the caller's, and `defaults` for the node's keys.
function parts.build(options, part)
    local known = (" %s %s "):format(NODE_KEYS, part.keys or "")
    for key in pairs(options) do
        if type(key) == "string" and not known:find(" " .. key .. " ", 1, true) then
            error(("%s has no option %q"):format(part.name, key), 3)
        end
    end
    -- A node that spans its parent has no use for a default size.
    local anchor = ANCHORS[options.anchor or (options.inset and "fill")]
    local spans = anchor and (anchor[1] ~= anchor[3] or anchor[2] ~= anchor[4])
    local settings = setmetatable({}, {
        __index = function(_, key)
            if options[key] == nil and not (spans and key == "size") then
                return (part.defaults or {})[key]
            end
            return options[key]
        end,
    })

    local components = { rect_of(settings) }
    for _, list in ipairs({ part.components or {}, options.with or {} }) do
        for _, component in ipairs(list.type and { list } or list) do
            components[#components + 1] = component or nil
        end
    end
    local own = not part.places_children and options or {}
    local children = gather({ part.before or {}, parts.children_of(own), part.after or {} }, {})
    return {
        name = type(options[1]) == "string" and options[1] or part.name,
        active = settings.active,
        scale = settings.scale,
        rotation = options.rotation and { 0, 0, options.rotation },
        components = components,
        children = children[1] and children,
    }
end

function parts.node(options)
    return parts.build(options, { name = "Node" })
end

function parts.canvas(options)
    local canvas = { type = "Canvas", sortOrder = options.order, master = options.master }
    canvas.matchWhenWider = options.match_when_wider or 1
    local keys = "order master match_when_wider"
    return parts.build(options, { name = "Canvas", keys = keys, components = { canvas } })
end

-- A screen-filling part that can be hidden.
function parts.view(options)
    local part = { name = "View", components = { { type = "ViewPanel" } } }
    part.defaults = { anchor = "fill" }
    return parts.build(options, part)
end

function parts.image(options)
    local image = {
        type = "Image",
        sprite = options.emoji and art.icon(options.emoji) or options.sprite,
        color = options.color,
        fill = options.fill,
        fillMethod = options.fill_method,
        stretches = options.stretches,
        catchesTaps = options.catches,
        maxSize = options.max_size,
    }
    return parts.build(options, {
        name = "Image",
        keys = "sprite emoji color fill fill_method stretches catches max_size",
        components = { image },
        defaults = { size = options.max_size or 64 },
    })
end

-- A rounded panel; the options of art.rounded apply.
function parts.panel(options)
    local is_baked = options.border or type(options.color) == "table"
    local sprite = art.rounded(options.radius or 20, {
        color = is_baked and options.color or nil,
        shadow = options.shadow,
        lip = options.lip,
        border = options.border,
        border_color = options.border_color,
        hollow = options.hollow,
    })
    local image = { type = "Image", sprite = sprite, catchesTaps = options.catches }
    image.color = not is_baked and options.color or nil
    return parts.build(options, {
        name = "Panel",
        keys = "color radius shadow lip border border_color hollow catches",
        components = { image },
    })
end

-- With no size, it takes that of its text.
function parts.text(options)
    local font = options.font or 28
    local outline = options.outline == true and theme.navy or options.outline or nil
    local text = {
        type = "Text",
        text = options.text,
        size = font,
        minSize = options.min_font or math.min(font, 20),
        color = options.color or (outline and theme.white or theme.ink),
        bold = options.bold,
        align = options.align,
        verticalAlign = options.valign,
        wraps = options.wraps,
        outline = outline and (options.outline_width or math.max(2, font / 12)),
        outlineColor = outline,
    }
    local is_sized = options.size or options.inset or options.anchor == "fill" or options.grow
    return parts.build(options, {
        name = "Text",
        keys = "text font min_font color bold align valign wraps outline outline_width",
        components = { text },
        defaults = { fit = not is_sized and "Both" or nil, size = { 0, font * 1.25 } },
    })
end

local function stack(direction, options)
    return {
        type = "Stack",
        direction = direction,
        spacing = options.gap,
        padding = options.padding,
        along = options.along,
        across = options.across,
    }
end

local function grid(options)
    return {
        type = "Grid",
        cell = options.cell,
        spacing = options.gap,
        padding = options.padding,
        centersLastRow = options.centered,
    }
end

local LAYOUT_KEYS = "gap padding along across cell centered"

-- With no size, a layout takes that of its children.
local function layout_node(name, layout, options)
    local is_sized = options.size or options.inset or options.anchor == "fill"
    return parts.build(options, {
        name = name,
        keys = LAYOUT_KEYS,
        components = { layout },
        defaults = { fit = not is_sized and "Both" or nil },
    })
end

function parts.row(options)
    return layout_node("Row", stack("Row", options), options)
end

function parts.column(options)
    return layout_node("Column", stack("Column", options), options)
end

function parts.grid(options)
    return layout_node("Grid", grid(options), options)
end

-- A masked list of rows as wide as itself, or with `cell` a grid. The children go below its child
-- "Content", which also gets the components in `content_with`.
function parts.scroll(options)
    local layout = options.cell and grid(options) or stack("Column", options)
    if not options.cell then
        layout.across = options.across or "Stretch"
    end
    layout.spacing = options.gap or 12
    local content = parts.build({
        anchor = "top_edge",
        fit = "Height",
        with = options.content_with,
        parts.children_of(options),
    }, { name = "Content", components = { layout } })
    return parts.build(options, {
        name = "ScrollView",
        keys = LAYOUT_KEYS .. " content_with",
        components = { { type = "ScrollView", content = "Content" } },
        defaults = { clips = true },
        places_children = true,
        after = { content },
    })
end

return parts
