-- What marrowfen-view puts round its subject.
local s, c = require("lib.shapes"), require("lib.palette")

return {
    ["Models/Viewer/Floor"] = s.model(s.quad({ 1600, 1600 }, { 0, -0.05, 0 }, "#D9D6CB")),
    -- As tall as a character.
    ["Models/Viewer/Figure"] = s.model({
        s.mirror(s.box({ 0.42, 1.4, 0.45 }, { 0.27, 0, 0 }, c.navy)),
        s.box({ 1.1, 1.4, 0.7 }, { 0, 1.4, 0 }, c.blue, { bevel = 0.15 }),
        s.mirror(s.rod(0.2, { 0.85, 1.5, 0 }, { 0.55, 2.7, 0 }, c.blue)),
        s.sphere(0.88, { 0, 3.62, 0 }, c.skin),
    }),
}
