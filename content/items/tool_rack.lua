local s, c, f = require("lib.shapes"), require("lib.palette"), require("lib.furniture")

local function tool(head)
    return { s.rod(0.07, { 0, 1.2, 0 }, { 0, 4, 0 }, c.wood), head }
end

local TOOLS = {
    tool(s.box({ 0.8, 0.9, 0.2 }, { 0, 0.5, 0 }, c.yellow, { taper = { 0.3, 1 } })),
    tool(s.cylinder({ 0.36, 0.8 }, { 0, 0.55, 0 }, c.white, { top = 0.12, sides = 6 })),
    tool(s.wedge({ 0.65, 0.6, 0.6 }, { 0, 0.7, 0.2 }, c.red)),
    tool(s.sphere({ 0.24, 0.6, 0.2 }, { 0, 1.5, 0 }, c.rose, { sides = 5, rings = 3 })),
}

local function model(level)
    local style = f.style(level)
    local count = math.min(level + 1, #TOOLS)
    local robot = {
        s.cylinder({ 0.5, 0.28 }, { 0, 0, 0 }, c.gold),
        s.glow(s.disc(0.22, { 0, 0.3, 0 }, c.screen)),
    }
    return {
        s.mirror(s.box({ 0.22, 4.3, 1 }, { 1.68, 0, -0.05 }, style.frame, { taper = { 1, 0.5 } })),
        s.box({ 3.3, 0.35, 0.16 }, { 0, 3.3, -0.2 }, level == 1 and style.top or style.accent),
        level >= 2 and s.box({ 3.2, 4, 0.1 }, { 0, 0.2, -0.4 }, style.soft),
        s.row(count, { 0.8, 0, 0 }, function(index) return TOOLS[index] end),
        level >= 3 and s.box({ 3.6, 0.15, 0.9 }, { 0, 4.3, -0.1 }, style.top),
        level >= 3 and s.move({ 0, 4.45, 0 }, s.row(level - 1, { 0.6, 0, 0 }, function(index)
            return f.bottle(f.cheerful(index))
        end)),
        level == 5 and s.detail(s.move({ 1, 0, 0.15 }, robot)),
    }
end

return {
    id = 1068,
    name = "工具架",
    description = "十八般兵器，样样对付灰尘。能缩短打扫时间。",
    cost = 45,
    earns = 3,
    seconds = { -1, -5 },
    speeds_sweeping = true,
    footprint = { 3.6, 1.2 },
    model = model,
}
