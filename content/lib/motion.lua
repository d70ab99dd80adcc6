-- Keys, tracks and ready-made animators for things that move (see docs/animation.md).
local motion = {}

-- Keys that pass through each { x, y, z } in turn, evenly spaced over `length` seconds.
function motion.through(length, values)
    local keys = {}
    for index, value in ipairs(values) do
        local time = length * (index - 1) / math.max(1, #values - 1)
        keys[index] = { time, value[1], value[2], value[3] }
    end
    return keys
end

-- Keys that go from one value to another and back, `times` times over (once by default).
function motion.to_and_fro(length, from, to, times)
    local values = { from }
    for _ = 1, times or 1 do
        table.insert(values, to)
        table.insert(values, from)
    end
    return motion.through(length, values)
end

-- A track that turns steadily through { pitch, yaw, roll } degrees.
function motion.spin(length, degrees)
    return { easing = "Linear", rotation = motion.through(length, { { 0, 0, 0 }, degrees }) }
end

local function switched(parameter, fade, clip)
    return {
        type = "Animator",
        clips = {
            initial = "Off",
            fade = fade,
            clips = { Off = {}, On = clip },
            transitions = {
                { to = "On", when = parameter, is = true },
                { to = "Off", when = parameter, is = false },
            },
        },
    }
end

-- The animator of a door. While it is open, each leaf is turned by its degrees about y:
-- motion.door({ Left = -95, Right = 95 }).
function motion.door(leaves)
    local tracks = {}
    for path, degrees in pairs(leaves) do
        tracks[path] = { rotation = { { 0, 0, degrees, 0 } } }
    end
    return switched("Opening", 0.5, { length = 0.1, tracks = tracks })
end

-- The animator of an item, which loops its tracks while someone uses it:
-- motion.machine(0.8, { Drum = motion.spin(0.8, { 0, 0, 360 }) }).
function motion.machine(length, tracks)
    return switched("isWorking", 0.2, { length = length, loop = true, tracks = tracks })
end

-- The animator of something that never stops, such as a fan.
function motion.endless(length, tracks)
    local clip = { length = length, loop = true, tracks = tracks }
    return { type = "Animator", clips = { initial = "On", clips = { On = clip } } }
end

return motion
