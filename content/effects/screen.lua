-- Rewards that burst out in the middle of the screen and fly to their counter. The template's root
-- goes to the counter; sizes are the interface's layout units.
local c, p = require("lib.palette"), require("lib.particles")

-- The reward is paid as the first of it arrives.
local FLIGHT = 0.95
local ROLLING, TURNING = { 0, 0, 240 }, { 0, 220, 0 }

local function fly_in(model, rate, size, glow, spin, material)
    return {
        children = {
            {
                name = "DollarbillBlast",
                components = {
                    p.system(model, {
                        screen = true, material = material, home = "..",
                        duration = 0.25, lifetime = FLIGHT, rate = rate, billboard = true,
                        -- All round the line of sight, and a little into the screen.
                        direction = { 0, 0, 1 }, spread = { 40, 90 }, speed = { 600, 1400 },
                        drag = 6, size = { size * 0.85, size }, spin = spin,
                        sizeOverLife = { 0.3, 1, 1, 1, 1, 0.9, 0.6 },
                    }),
                    p.system("Ring", {
                        screen = true, duration = 0.1, lifetime = 0.35, burst = 1, size = 420,
                        color = glow, sizeOverLife = { 0.1, 0.75, 1 }, colorOverLife = p.FADE,
                    }),
                },
            },
            p.node("Glow", "Sparkle", {
                screen = true, startDelay = FLIGHT, duration = 0.7, lifetime = 0.6, burst = 12,
                direction = { 0, 0, 1 }, spread = 90, speed = { 260, 520 }, drag = 5,
                size = { 30, 54 }, sizeOverLife = p.SWELL, colors = { glow, c.white },
            }),
        },
    }
end

return {
    ["Prefabs/FX/UIMoney"] = fly_in("Banknote", 72, 76, c.gold, ROLLING),
    ["Prefabs/FX/UIDiamond"] = fly_in("Diamond", 56, 68, "#8FE3FF", TURNING, "Material/Particle"),
    ["Prefabs/FX/UICard"] = fly_in("Card", 20, 124, c.lilac, ROLLING),
}
