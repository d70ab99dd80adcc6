-- Effects that loop for as long as their node is active. Place and scale them as any template.
local c, p = require("lib.palette"), require("lib.particles")

local FESTIVE = { c.red, c.gold, c.teal, c.rose, c.blue, c.lime, c.purple }

local function looping(fields)
    fields.looping = true
    fields.duration = fields.duration or 2
    return fields
end

-- Tokens that rise over a whole building while a good event helps it.
local function buff(model, colors)
    local function rising(rate, size, tints)
        return looping({
            rate = rate, lifetime = 2.4, area = { 26, 2, 20 }, speed = { 4, 6 }, billboard = true,
            size = { size * 0.75, size }, sizeOverLife = p.POP, colors = tints,
        })
    end
    return p.effect(model, rising(6, 4.6, colors), {
        p.node("Sparkles", "Sparkle", rising(6, 1.5, { c.white, c.butter })),
    })
end

local function firework(position, delay, colors)
    return p.node("Shell", "Sparkle", looping({
        duration = 1.8, startDelay = delay, lifetime = 1.3, burst = 46, billboard = true,
        spread = { 10, 170 }, speed = { 13, 18 }, drag = 2.8, gravity = 3, size = { 1.2, 1.9 },
        sizeOverLife = p.POP, colors = colors,
    }), position)
end

return {
    ["Prefabs/FX/Steam"] = p.effect("Dot", looping({
        rate = 4, lifetime = 1.5, area = { 0.5, 0, 0.5 }, spread = { 0, 14 }, speed = { 1.1, 1.6 },
        billboard = true, size = { 0.7, 1.1 }, sizeOverLife = { 0.3, 0.8, 1, 1.1 },
        colorOverLife = { "#FFFFFF80", "#FFFFFFC0", "#FFFFFF70", "#FFFFFF00" },
    })),
    -- Falls about 4.5 units, as from a shower head.
    ["Prefabs/FX/Water"] = p.effect("Drop", looping({
        rate = 34, lifetime = 0.55, area = { 0.4, 0, 0.4 }, direction = { 0, -1, 0 },
        spread = { 0, 18 }, speed = { 3.5, 4.5 }, gravity = 15, billboard = true,
        size = { 0.3, 0.45 }, colors = { c.water, c.sky, "#E4F6FF" },
    })),
    ["Prefabs/FX/Fountain"] = p.effect("Drop", looping({
        rate = 22, lifetime = 1.25, spread = { 8, 20 }, speed = { 6, 7 }, gravity = 15,
        billboard = true, size = { 0.45, 0.7 }, colors = { c.white, c.sky, "#E4F6FF" },
    })),
    ["Prefabs/FX/Bubbles"] = p.effect("Bubble", looping({
        rate = 4, lifetime = 1.6, area = { 1.2, 0.3, 1.2 }, spread = { 0, 30 },
        speed = { 0.8, 1.5 }, billboard = true, size = { 0.3, 0.65 },
        sizeOverLife = { 0.3, 0.9, 1, 1, 1.1 }, colors = { "#FFFFFF", "#BFE8FF", "#FFD9F2" },
    })),
    ["Prefabs/FX/Notes"] = p.effect("Note", looping({
        rate = 2, lifetime = 1.8, area = { 1.2, 0, 1.2 }, spread = { 10, 30 }, speed = { 1.4, 1.9 },
        billboard = true, size = { 0.8, 1.1 }, sizeOverLife = p.POP,
        colors = { c.rose, c.indigo, c.teal, c.orange },
    })),
    ["Prefabs/FX/Flame"] = p.effect("Dot", looping({
        rate = 28, lifetime = 0.5, area = { 0.4, 0, 0.4 }, speed = { 2.2, 3.2 }, billboard = true,
        size = { 0.45, 0.7 }, sizeOverLife = { 0.7, 1, 0.6, 0.1 },
        colorOverLife = { "#FFE873", "#FFA62E", "#F2553A" },
    })),

    ["Prefabs/FX/BuffMoney"] = buff("Coin"),
    ["Prefabs/FX/BuffSpeed"] = buff("Bolt", { "#1E9BFF", "#FFC61E" }),
    ["Prefabs/FX/BuffProperty"] = buff("Heart", { c.rose, c.red, c.pink }),

    ["Prefabs/FX/Fireworks"] = {
        children = {
            firework({ -7, 15, 0 }, 0, { c.gold, c.yellow, c.white }),
            firework({ 6, 18, 3 }, 0.6, { c.rose, c.red, c.white }),
            firework({ 0, 13, -6 }, 1.2, { c.blue, c.teal, c.white }),
            p.node("Confetti", "Confetti", looping({
                rate = 36, lifetime = 3, area = { 20, 2, 16 }, direction = { 0, -1, 0 },
                spread = { 0, 20 }, speed = { 3, 4.2 }, size = { 0.5, 0.75 },
                spin = { 300, 300, 300 }, sizeOverLife = p.POP, colors = FESTIVE,
            }), { 0, 12, 0 }),
        },
    },
}
