-- The canvas that carries the game's interface from one campus to the next. Pop-ups are added after
-- its children, and so cover them.
local ui = require("lib.ui")

return {
    ["Prefabs/UI/MasterCanvas"] = ui.canvas({
        "MasterCanvas",
        master = true,
        { template = "Prefabs/UI/ObjectUIPanel" },
        { template = "Prefabs/UI/Main" },
        { template = "Prefabs/UI/Top" },
        { template = "Prefabs/UI/LvUpPanel" },
    }),
    -- Canvases draw straight to the screen, so their camera only marks the point of view.
    ["Prefabs/UI/UICamera"] = { components = { { type = "Camera", draws = false } } },
}
