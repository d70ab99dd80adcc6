-- The paint of the top level. An item names its `finish`, so that the rooms of a completed school
-- do not all look alike.
local c = require("lib.palette")

local finishes = {}

-- What models are written in. No palette colour has these values, so only paint is ever replaced.
finishes.STANDARD = { frame = "#6E4633", accent = "#8E6CD0", soft = "#CDB8EF", shell = "#334980" }

local OTHERS = {
    lacquer = { frame = c.walnut, accent = "#D9453F", soft = c.peach, shell = c.wine },
    scholar = { frame = c.dark_wood, accent = c.indigo, soft = c.sky, shell = c.navy },
    jade = { frame = c.white, accent = "#1FA98F", soft = c.mint, shell = "#23867F" },
    neon = { frame = c.charcoal, accent = "#22BEE0", soft = c.sky, shell = c.black },
    blossom = { frame = c.white, accent = c.rose, soft = c.pink, shell = "#D2577C" },
    amber = { frame = c.navy, accent = c.orange, soft = c.butter, shell = c.navy },
}

-- Repaints a model in the named finish, if there is one, and returns it.
function finishes.apply(name, model)
    if not name then
        return model
    end
    local repainted = {}
    for role, color in pairs(assert(OTHERS[name], "there is no finish called " .. name)) do
        repainted[finishes.STANDARD[role]] = color
    end
    for _, piece in ipairs(model.pieces) do
        piece.color = repainted[piece.color] or piece.color
    end
    return model
end

return finishes
