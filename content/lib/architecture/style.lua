-- The colours of one kind of building, all following from its trim and its floor.
local c = require("lib.palette")

-- `pattern` is one of lib/flat.lua's, and `emblem` one of emblems.lua's.
return function(trim, floor, pattern, emblem)
    return {
        trim = trim, floor = floor, pattern = pattern, emblem = emblem,
        wall = c.mix("#FFF8E4", trim, 0.03),
        dado = c.tint(trim, 0.38),
        frame = c.white,
        corridor = c.mix("#E9E1D6", c.tint(trim, 0.4), 0.16),
    }
end
