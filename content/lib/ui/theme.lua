-- The interface's colours.
local theme = {
    indigo = "#4351A9",
    violet = "#524AAE",
    navy = "#2A334B",
    paper = "#EEF0FC",
    well = "#DCE0F5",
    white = "#FFFFFF",
    ink = "#403C72",
    muted = "#7C7FA8",
    lilac = "#C4BFFF",
    green = "#00C763",
    gold = "#F6CB49",
    orange = "#FF9A3D",
    red = "#F5525B",
    pink = "#FF7FAE",
    blue = "#3FA7F5",
    grey = "#86929F",
    disabled = "#AAB0C2",
    brown = "#7A4510",
    -- Behind white text that lies over the campus.
    glass = "#232A57C8",
    dim = "#141833B0",
    shadow = "#14183355",
}

-- A darker (below 1) or lighter (up to 2) form of a colour.
function theme.shade(color, factor)
    local channels = color:sub(2, 7):gsub("%x%x", function(digits)
        local value = tonumber(digits, 16)
        value = factor <= 1 and value * factor or value + (255 - value) * (factor - 1)
        return ("%02X"):format(math.floor(value + 0.5))
    end)
    return "#" .. channels .. color:sub(8)
end

return theme
