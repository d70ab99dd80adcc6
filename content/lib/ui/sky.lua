-- The sunny backdrop and the lettering that the loading screens and the advert card share.
local motion = require("lib.motion")
local ui = require("lib.ui")

local art, sky = ui.art, {}

local RAYS_SECONDS = 120

-- A colour that fills its parent, going from `above` to `below`.
function sky.wash(above, below)
    local sprite = art.sprite(64, { art.box({ 80, 66 }, nil, 0, { above, below }) })
    return ui.image({ "Sky", sprite = sprite, stretches = true, anchor = "fill" })
end

-- Sunbeams that turn slowly about a point of the parent.
function sky.rays(anchor, size)
    local turning = motion.spin(RAYS_SECONDS, { 0, 0, -360 })
    return ui.node({
        "Sun",
        anchor = anchor,
        with = motion.endless(RAYS_SECONDS, { Rays = turning }),
        ui.image({ "Rays", sprite = "Image/Title/Rays", size = size }),
    })
end

function sky.cloud(anchor, at, width, alpha)
    local size = { width, width / 2 }
    return ui.image({
        "Cloud", sprite = "Image/Title/Cloud", anchor = anchor, at = at, size = size, alpha = alpha,
    })
end

-- Big white letters with a rim.
function sky.headline(options)
    local font = options.font
    return ui.text({
        options[1],
        text = options.text,
        font = font,
        outline = ui.theme.indigo,
        outline_width = font / 9,
        anchor = options.anchor,
        at = options.at,
    })
end

-- The line of advice at the foot of a loading screen; its text is the child "TipText".
function sky.tip(at)
    return ui.panel({
        "Tip",
        color = "#232A5790",
        radius = 28,
        anchor = "bottom",
        at = at,
        size = { 620, 100 },
        ui.icon({ icon = "💡", size = 52, anchor = "left", at = { 22, 0 } }),
        ui.text({
            "TipText", font = 27, color = ui.theme.white, align = "Left", inset = { 90, 8, 24, 8 },
        }),
    })
end

return sky
