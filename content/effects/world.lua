-- The effects that play once, somewhere on the campus.
local c, p = require("lib.palette"), require("lib.particles")

-- Shaded like a solid thing, but as bright by night as by day.
local LIT = "Material/Particle"

local function sparkles(count, speed, size, position)
    return p.node("Sparkles", "Sparkle", {
        duration = 0.1, lifetime = 0.7, burst = count, billboard = true, spread = { 20, 110 },
        speed = { speed * 0.6, speed }, drag = 4, size = { size * 0.6, size },
        sizeOverLife = p.POP, colors = { c.gold, c.yellow, c.white },
    }, position)
end

local function coins(duration, count, size, speed)
    return {
        duration = duration, lifetime = 0.75, burst = count, billboard = true,
        spread = { 6, 24 }, speed = { speed * 0.8, speed }, gravity = speed * 2,
        size = size, spin = { 0, 540, 0 }, sizeOverLife = p.POP,
    }
end

return {
    -- Someone vanishes or appears.
    ["Prefabs/FX/QieHuan"] = p.effect("Puff", {
        material = LIT, duration = 0.1, lifetime = 0.4, burst = 6, area = { 1, 1, 1 },
        spread = { 40, 90 }, speed = { 4, 6 }, drag = 4, gravity = -4, size = { 0.9, 1.3 },
        sizeOverLife = p.SWELL,
    }, {
        p.node("Cloud", "Puff", {
            material = LIT, duration = 0.1, lifetime = 0.4, burst = 5, area = { 1.2, 3, 1.2 },
            spread = { 30, 110 }, speed = { 1, 3 }, drag = 3, gravity = -5, size = { 1, 1.5 },
            sizeOverLife = p.SWELL,
        }, { 0, 2.6, 0 }),
        sparkles(6, 13, 1.2, { 0, 2.6, 0 }),
    }),

    -- Smoke round an item that has gone up a level; scaled to the item.
    ["Prefabs/FX/YanWu"] = p.effect("Puff", {
        material = LIT, duration = 0.1, lifetime = 0.75, burst = 16, area = { 1.6, 0.8, 1.6 },
        spread = { 35, 90 }, speed = { 8, 12 }, drag = 4, gravity = -5, size = { 1.7, 2.6 },
        sizeOverLife = p.SWELL, colors = { "#FFFFFF", c.cream },
    }, {
        p.node("Stars", "Star", {
            duration = 0.1, lifetime = 0.85, burst = 7, billboard = true, spread = { 10, 35 },
            speed = { 10, 14 }, gravity = 18, size = { 0.8, 1.2 }, spin = { 0, 0, 300 },
            sizeOverLife = p.POP, colors = { c.gold, c.yellow },
        }, { 0, 1, 0 }),
        p.node("Ripple", "Ripple", {
            duration = 0.1, lifetime = 0.45, burst = 1, size = 9, sizeOverLife = { 0.2, 0.8, 1 },
            colorOverLife = p.FADE,
        }, { 0, 0.2, 0 }),
    }),

    -- Over the head of someone who pays.
    ["Prefabs/FX/ObjectMoney"] = p.effect("Coin", coins(0.8, 3, 1.2, 13)),

    -- From a tapped pile of money.
    ["Prefabs/FX/TapMoney"] = p.effect("Banknote", {
        duration = 1, lifetime = 1, burst = 6, billboard = true,
        spread = { 10, 35 }, speed = { 12, 17 }, gravity = 26, size = 1.6, spin = { 0, 0, 260 },
        sizeOverLife = p.POP,
    }, {
        p.node("Coins", "Coin", coins(0.1, 4, 1.1, 15)),
        sparkles(6, 14, 1.3, { 0, 1.5, 0 }),
    }),

    -- These two start at the player's hand: down to the floor and back, and in an arc ahead.
    ["Prefabs/FX/PaiQiu"] = p.effect("Basketball", {
        material = "Material/Character", duration = 0.05, lifetime = 0.6, burst = 1,
        direction = { 0, -1, 0 }, speed = 11.4, gravity = -38, size = 0.95, spin = { 200, 0, 0 },
    }),
    ["Prefabs/FX/TouLan"] = p.effect("Basketball", {
        material = "Material/Character", duration = 0.05, lifetime = 1.3, burst = 1,
        direction = { 0, 13, 4.6 }, speed = 13.8, gravity = 23, size = 0.95, spin = { 400, 0, 0 },
    }),
}
