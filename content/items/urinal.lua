local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")
local plumbing = require("lib.plumbing")

local function model(level)
    local style, china = f.style(level), plumbing.china(level)
    local bottom = level >= 3 and 0.3 or 0.9
    local lip = { { 0.25, 0 }, { 0.62, 0.55 }, { 0.48, 0.55 } }
    return {
        s.move({ 0, 0, -0.52 }, plumbing.backing(level, 2.2, 3.6)),
        s.box({ 1.2, 2.6 - bottom, 0.4 }, { 0, bottom, -0.3 }, china, { bevel = 0.15 }),
        s.panel({ 0.8, 1.7 - bottom }, { 0, bottom + 0.6, -0.08 }, c.shade(china, 0.12)),
        s.lathe(lip, { 0, bottom, 0 }, china),
        s.disc(0.5, { 0, bottom + 0.52, 0 }, c.water),
        s.detail(s.rod(0.07, { 0, 2.6, -0.35 }, { 0, 3.2, -0.4 }, style.metal)),
        level >= 2 and s.box({ 0.1, 1.7, 1.15 }, { 1.04, 1, 0.08 }, style.accent),
        level >= 4 and s.glow(s.panel({ 0.5, 0.3 }, { 0, 3.1, -0.3 }, c.screen)),
        level == 5 and s.move({ -0.7, 3.1, -0.48 }, f.star(0.3)),
    }
end

return {
    id = 1022,
    name = "小便池",
    description = "向前一小步，文明一大步。有它分流，隔间也清净。",
    cost = 40,
    earns = 1,
    gives = { clean = 1 },
    improves = { "mens_stall" },
    footprint = { 2.2, 1.4 },
    model = model,
}
