-- The game's colours, and ways to derive one from another. A name that is not here is an error.
local palette = {
    white = "#FFFDF7", cream = "#FBEFD5", sand = "#EED9A8", beige = "#E3CBA5", paper = "#F7F3E8",
    light_grey = "#DDDFE4", grey = "#AEB3BE", dark_grey = "#6F7585", charcoal = "#454A5A",
    black = "#2C2E3B",

    pale_wood = "#EBC790", wood = "#D49F62", dark_wood = "#9A6540", walnut = "#6E4632",
    brown = "#A9744B", cardboard = "#D6AC72",
    steel = "#BFC9D4", iron = "#7C8898", gold = "#F6CB49", brass = "#D9A441", copper = "#D2814F",

    red = "#E8584F", wine = "#A93B4E", coral = "#F58A70", pink = "#F7A8BC", rose = "#E9718F",
    peach = "#FBCBA4", orange = "#F79A3E", yellow = "#FBDA5E", butter = "#FCEBA2",
    lime = "#B6DD62", green = "#58BB6A", dark_green = "#357F55", mint = "#A9E4C6",
    teal = "#3FB8AF", sky = "#A5D8F5", blue = "#4F9BE6", navy = "#33497F", indigo = "#4351A9",
    lilac = "#CDB8EE", purple = "#8E6CCF",

    grass = "#93CF68", dark_grass = "#7DBF5A", leaf = "#5FB558", dark_leaf = "#3F9552",
    trunk = "#8D6242", soil = "#8A6247", stone = "#CFC9BD", paving = "#EADFC8",
    asphalt = "#727887", brick = "#CF7658", terracotta = "#DB8A5E", tile = "#E4F1F2",
    chalkboard = "#386B58", skin = "#FBD2B0",

    -- For pieces marked `glow`.
    lamp = "#FFF0B3", flame = "#FF9A2E", screen = "#8FDDFB",
    -- `window` and `water` are opaque; the other two can be seen through.
    window = "#BDE5F7", water = "#67C5EC", glass = "#C9ECFA66", clear_water = "#67C5ECB0",
}

local function channel(color, index)
    return tonumber(color:sub(index * 2, index * 2 + 1), 16)
end

-- From `from` (share 0) to `to` (share 1), keeping the alpha of `from`.
function palette.mix(from, to, share)
    local mixed = "#"
    for index = 1, 3 do
        local value = channel(from, index) * (1 - share) + channel(to, index) * share
        mixed = mixed .. ("%02X"):format(math.floor(value + 0.5))
    end
    return mixed .. from:sub(8)
end

-- Darker, towards a warm plum rather than black. The amount is 0 to 1.
function palette.shade(color, amount)
    return palette.mix(color, "#3A2440", amount or 0.18)
end

function palette.tint(color, amount)
    return palette.mix(color, "#FFFFFF", amount or 0.3)
end

function palette.alpha(color, opacity)
    return color:sub(1, 7) .. ("%02X"):format(math.floor(opacity * 255 + 0.5))
end

return setmetatable(palette, {
    __index = function(_, name)
        error("the palette has no colour " .. tostring(name), 2)
    end,
})
