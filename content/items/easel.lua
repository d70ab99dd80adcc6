local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local schoolroom = require("lib.schoolroom")

local function model(level)
    local style = f.style(level)
    local width, height = 1.5 + level * 0.2, 1.4 + level * 0.2
    local frame = level == 5 and style.metal or level <= 2 and c.white or style.accent
    local tins = s.row(level - 1, { 0.55, 0, 0 }, function(index)
        return {
            s.cylinder({ 0.24, 0.42 }, { 0, 0, 0 }, c.steel, { sides = 5 }),
            s.disc(0.2, { 0, 0.44, 0 }, f.cheerful(index * 3), { sides = 5 }),
        }
    end)
    return {
        s.group({ at = { 0, 0, 0.5 }, rotation = { -10, 0, 0 } }, {
            s.mirror(s.rod(0.11, { 1, 0, 0 }, { 0.12, height + 2.6, 0 }, style.frame)),
            s.box({ width + 0.1, 0.16, 0.5 }, { 0, 1.75, 0.2 }, style.frame),
            s.move({ 0, 1.9, 0.18 }, schoolroom.painting(level, width, height, frame)),
        }),
        s.rod(0.1, { 0, 0, -0.95 }, { 0, height + 2.2, -0.3 }, style.frame),
        s.detail(s.move({ 0, 0, 0.75 }, tins)),
        level >= 3 and s.move({ -0.9, 1.5, 0.55 }, schoolroom.palette(), { 80, 0, 0 }),
    }
end

return {
    id = 1055,
    name = "画架",
    description = "摆上它，整间教室都有了艺术气息。",
    cost = 80,
    gives = { study = { 1, 2 } },
    improves = { "art_desk" },
    footprint = { 2.6, 2 },
    model = model,
}
