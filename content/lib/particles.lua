-- Shorthand for particle effects; docs/drawing.md lists the fields of a system.
local particles = {}

-- Values of `sizeOverLife`.
particles.POP = { 0.2, 1, 1, 1, 0.8, 0 }
particles.SWELL = { 0.3, 1, 0.9, 0.55, 0 }
-- A value of `colorOverLife`.
particles.FADE = { "#FFFFFF", "#FFFFFFE0", "#FFFFFF00" }

-- A ParticleSystem that throws one of content/effects/particle_models.lua.
function particles.system(model, fields)
    local system = { type = "ParticleSystem", model = "Models/FX/" .. model }
    for key, value in pairs(fields) do
        system[key] = value
    end
    return system
end

-- A node with one system.
function particles.node(name, model, fields, position)
    return { name = name, position = position, components = { particles.system(model, fields) } }
end

-- A template whose own system gives the effect its timing; its children play along.
function particles.effect(model, fields, children)
    return { components = { particles.system(model, fields) }, children = children }
end

return particles
