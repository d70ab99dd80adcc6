-- The interface kit: the plain parts of lib/ui/parts.lua, and the game's finished controls and
-- frames made from them. docs/interface.md lists the options.
local art = require("lib.ui.art")
local parts = require("lib.ui.parts")
local theme = require("lib.ui.theme")

local ui = setmetatable({ art = art, theme = theme }, { __index = parts })

-- The shared sprites, from content/ui/sprites.lua.
ui.sprites = {}
for name in ("money diamond star gold_star play close check plus arrow"):gmatch("%S+") do
    ui.sprites[name] = "Image/Common/" .. name
end

-- A shared sprite's name, a sprite's path or description, or an emoji.
local function sprite_of(icon)
    if type(icon) == "table" or icon:find("/") then
        return icon
    end
    return ui.sprites[icon] or art.icon(icon)
end

function ui.icon(options)
    local image = { type = "Image", sprite = sprite_of(options.icon), color = options.color }
    return parts.build(options, {
        name = "Icon",
        keys = "icon color",
        components = { image },
        defaults = { size = 48 },
    })
end

-- A text that shows entry number `key` of the text table.
function ui.caption(options)
    local text = {}
    for option, value in pairs(options) do
        text[option] = value
    end
    text.key = nil
    text.text = assert(require("tables.texts")[options.key], "the text table lacks a caption")
    text.with = { type = "Caption", key = "text_" .. options.key }
    return parts.text(text)
end

-- A white panel with a lip: a row of a list, or a block of a pop-up.
function ui.card(options)
    local sprite = art.sprite(60, {
        art.box(60, nil, 20, "#C9CDE8"),
        art.box({ 60, 55 }, { 0, 2.5 }, 20, theme.white),
    }, 26)
    local image = { type = "Image", sprite = sprite, color = options.color }
    return parts.build(options, { name = "Card", keys = "color", components = { image } })
end

-- An icon and an amount on a pill: the children "Icon" and "Text".
function ui.chip(options)
    local height = options.size and options.size[2] or 48
    local color = options.color or theme.well
    return parts.build(options, {
        name = "Chip",
        keys = "icon text color text_color font",
        components = { { type = "Image", sprite = art.rounded(height / 2), color = color } },
        defaults = { size = { 160, height } },
        before = {
            ui.icon({ icon = options.icon, anchor = "left", at = { 4, 0 }, size = height - 6 }),
            ui.text({
                text = options.text,
                font = options.font or math.max(20, height * 0.56),
                color = options.text_color,
                wraps = false,
                inset = { height, 0, height / 4, 0 },
            }),
        },
    })
end

function ui.red_point(options)
    local sprite = art.sprite(30, {
        art.ellipse(30, nil, theme.white),
        art.ellipse(24, nil, { "#FF7A70", "#EE2F3E" }),
    })
    return parts.build(options or {}, {
        name = "redPoint",
        components = { { type = "Image", sprite = sprite } },
        defaults = { anchor = { 1, 1 }, at = -9, size = 30, active = false, floats = true },
    })
end

-- A ProgressBar, whose fill is the child "Fill"; with `percent` or `text`, a child "Text".
function ui.bar(options)
    local height = options.size and options.size[2] or 28
    local rim = height >= 24 and 3 or 2
    local fill = art.rounded(height / 2 - rim, { color = { "#FFFFFF", "#D4D4D4" } })
    local percent = options.percent and "Text" or nil
    local bar = { type = "ProgressBar", fill = "Fill", percent = percent }
    bar.max, bar.seconds = options.max, options.seconds
    local track = options.track or theme.navy
    return parts.build(options, {
        name = "Bar",
        keys = "color track max seconds percent text",
        components = { { type = "Image", sprite = art.rounded(height / 2), color = track }, bar },
        defaults = { size = { 300, height } },
        before = {
            ui.image({ "Fill", sprite = fill, color = options.color or theme.green, inset = rim }),
            (options.percent or options.text) and ui.text({
                text = options.text,
                font = math.max(20, height * 0.66),
                outline = true,
                anchor = "fill",
            }) or false,
        },
    })
end

local function color_set(color)
    return {
        normal = color,
        selected = color,
        pressed = theme.shade(color, 0.85),
        disabled = theme.disabled,
    }
end

local function button_part(options, color, sprite, label)
    local button = { type = "Button", onClick = options.on_click, label = label }
    button.colors, button.interactable = color_set(color), options.interactable
    return {
        name = "Button",
        keys = "on_click interactable color icon text label font radius",
        components = { { type = "Image", sprite = sprite }, button },
    }
end

local function caption_colors(color)
    if color == theme.gold then
        return theme.brown
    elseif color == theme.white then
        return theme.ink
    end
    return theme.white, "#00000038"
end

local function chunky_button(options, color, icon)
    local height = options.size and options.size[2] or 84
    local has_text = options.text ~= nil
    local face = art.key(options.radius or math.min(24, height * 0.3))
    local part = button_part(options, color, face, has_text and "Label" or options.label)
    local text_color, outline = caption_colors(color)
    local icon_size = (height - 7) * 0.62
    local indent = icon and icon_size + 18 or 10
    part.defaults = { size = { 240, height } }
    part.before = {
        icon and ui.icon({
            icon = icon,
            size = icon_size,
            anchor = has_text and "left" or "center",
            at = { has_text and 16 or 0, 3.5 },
        }) or false,
        has_text and ui.text({
            "Label",
            text = options.text,
            font = options.font or math.min(34, height * 0.42),
            color = text_color,
            outline = outline,
            outline_width = 2,
            wraps = false,
            inset = { indent, 0, icon and 16 or 10, 7 },
        }),
    }
    return parts.build(options, part)
end

-- A chunky button, green unless it has a `color`; the children "Label" and, with an icon, "Icon".
function ui.button(options)
    return chunky_button(options, options.color or theme.green, options.icon)
end

-- One that plays an advert.
function ui.advert_button(options)
    return chunky_button(options, options.color or theme.blue, "play")
end

-- One that costs money: the child "Verb" (text number `verb`, if any) above "Price/Label".
function ui.cost_button(options)
    local part = button_part(options, theme.green, art.key(26), "Price/Label")
    local verb = { "Verb", font = 28, outline = "#00000038", anchor = "center", at = { 0, 25 } }
    verb.key = options.verb
    part.keys = "on_click verb"
    part.before = {
        options.verb and ui.caption(verb) or ui.text(verb),
        ui.row({
            "Price",
            at = { 0, -15 },
            gap = 6,
            ui.icon({ icon = "money", size = 34 }),
            ui.text({ "Label", text = "0", font = 30, outline = "#00000038" }),
        }),
    }
    return parts.build(options, part)
end

function ui.round_button(options)
    local side = options.size or 72
    local face = art.sprite(72, {
        art.ellipse(72, { 0, -3 }, theme.shadow, { blur = 8 }),
        art.ellipse(72, nil, "#B8B8B8"),
        art.ellipse({ 72, 67 }, { 0, 2.5 }, { "#FFFFFF", "#F5F5F5" }),
    })
    local part = button_part(options, options.color or theme.white, face)
    part.defaults = { size = side }
    part.before = { ui.icon({ icon = options.icon, size = side * 0.56, at = { 0, side / 30 } }) }
    return parts.build(options, part)
end

-- A button with no look of its own: its children are its look, or it is a catcher of taps.
function ui.tappable(options)
    local button = { type = "Button", onClick = options.on_click, label = options.label }
    button.pressScale, button.target = options.press, options.target
    local keys = "on_click label press target"
    return parts.build(options, { name = "Button", keys = keys, components = { button } })
end

local function toggle(options)
    return {
        type = "Toggle",
        on = options.on,
        group = options.group,
        onValueChanged = options.on_change,
    }
end

-- An on-and-off switch.
function ui.switch(options)
    local function position(name, color, anchor, x)
        local knob = art.sprite(48, {
            art.ellipse(48, { 0, -2 }, theme.shadow, { blur = 6 }),
            art.ellipse(48, nil, theme.white),
        })
        local thumb = ui.image({ "Knob", sprite = knob, size = 50, anchor = anchor, at = { x, 0 } })
        return ui.panel({ name, color = color, radius = 32, anchor = "fill", thumb })
    end
    local switch = toggle(options)
    switch.check, switch.whenOff = "On", "Off"
    return parts.build(options, {
        name = "Switch",
        keys = "on on_change",
        components = { switch },
        defaults = { size = { 120, 64 } },
        before = {
            position("Off", theme.disabled, "left", 7),
            position("On", theme.green, "right", -7),
        },
    })
end

-- One tab of ui.tabs, with the child "word". Its controller colours and sizes it as it switches.
function ui.tab(options)
    local tab = toggle(options)
    tab.group, tab.pressScale = options.group or "..", 1
    local color = options.on and theme.white or theme.violet
    local image = { type = "Image", sprite = art.rounded({ 22, 22, 0, 0 }), color = color }
    return parts.build(options, {
        name = "Tab",
        keys = "text on on_change group",
        components = { image, tab },
        defaults = { size = { 190, options.on and 80 or 68 } },
        before = {
            ui.text({
                "word",
                text = options.text,
                font = options.on and 36 or 30,
                color = options.on and theme.ink or theme.lilac,
                wraps = false,
                inset = { 8, 0, 8, 0 },
            }),
        },
    })
end

-- A row of tabs standing on one line, of which one is on.
function ui.tabs(options)
    local row = { type = "Stack", direction = "Row", along = "Center", across = "End", spacing = 8 }
    return parts.build(options, {
        name = "Tabs",
        components = { row, { type = "ToggleGroup" } },
        defaults = { size = { 600, 80 } },
    })
end

-- A banner with the child "Text".
function ui.ribbon(options)
    local color = options.color or theme.orange
    return parts.build(options, {
        name = "Title",
        keys = "text color",
        components = { { type = "Image", sprite = art.ribbon(color) } },
        defaults = { size = { 460, 96 } },
        before = {
            ui.text({
                text = options.text,
                font = 40,
                outline = theme.shade(color, 0.6),
                wraps = false,
                inset = { 52, 0, 52, 20 },
            }),
        },
    })
end

local function frame_of(options, content)
    local sheet = art.rounded(26, { color = options.sheet or theme.paper })
    local top = options.title and 62 or 14
    return {
        ui.panel({
            "Frame",
            anchor = "fill",
            radius = 38,
            shadow = true,
            lip = 8,
            color = { "#6670D2", theme.indigo },
            border = 3,
            border_color = "#FFFFFF30",
            options.sheet ~= false
                and ui.image({ "Sheet", sprite = sheet, inset = { 14, top, 14, 22 } }),
        }),
        ui.node({ "Content", inset = { 30, top + 16, 30, 38 }, content }),
        options.title and ui.ribbon({
            text = options.title,
            color = options.title_color,
            anchor = "top",
            at = { 0, 42 },
        }) or false,
        options.on_close ~= false and ui.round_button({
            "Close",
            icon = "close",
            color = theme.red,
            anchor = { 1, 1 },
            at = { -22, -16 },
            on_click = options.on_close or "HidePanel",
        }),
    }
end

-- A pop-up's template: "Overlay" dims the screen and "Container" scales in, holding "Frame",
-- "Content" (the children), "Title" and "Close". A `bare` one has only its children there.
function ui.popup(options)
    local popup = {
        type = "Popup",
        container = "Container",
        queued = options.queued,
        showsInstantly = options.instant,
        labels = options.labels,
        images = options.images,
        buttons = options.buttons,
        onShowStart = options.on_show,
        onShowFinish = options.on_shown,
        onHideFinish = options.on_hidden,
    }
    local content = parts.children_of(options)
    local own = {
        type(options[1]) == "string" and options[1] or "Popup",
        anchor = "fill",
        taps = options.taps,
        with = options.with,
        options.dim ~= false
            and ui.image({ "Overlay", color = options.dim or theme.dim, anchor = "fill" }),
        ui.node({
            "Container",
            size = options.size,
            anchor = options.anchor or (options.size and "center" or "fill"),
            at = options.at,
            options.bare and content or frame_of(options, content),
        }),
    }
    return parts.build(own, { name = "Popup", components = { popup } })
end

return ui
