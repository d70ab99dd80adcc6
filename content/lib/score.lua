-- The vocabulary of music and sounds. A score has `notes`, played on General MIDI instruments, and
-- `layers` of plain tones and noise; tools/synth/score.h lists the fields of both.
local score = {}

-- General MIDI programs.
score.instruments = {
    piano = 0,
    electric_piano = 4,
    celesta = 8,
    glockenspiel = 9,
    music_box = 10,
    vibraphone = 11,
    marimba = 12,
    guitar = 24,
    bass = 32,
    pizzicato = 45,
    harp = 46,
    strings = 49,
    voice = 53,
    muted_trumpet = 59,
    clarinet = 71,
    flute = 73,
    warm_pad = 89,
    drums = -1,
}

local DRUMS = { kick = 36, rim = 37, hat = 42, shaker = 70, triangle = 81 }
local SEMITONES = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local ACCIDENTALS = { [""] = 0, ["#"] = 1, b = -1 }
local CHORDS = {
    [""] = { 0, 4, 7, 12 },
    m = { 0, 3, 7, 12 },
    ["7"] = { 0, 4, 7, 10 },
    m7 = { 0, 3, 7, 10 },
    maj7 = { 0, 4, 7, 11 },
}

local function words(text)
    local list = {}
    for word in text:gmatch("[^%s|]+") do
        list[#list + 1] = word
    end
    return list
end

-- The keys that one step strikes: a note ("F#5"), a drum, or tones of the chord by number ("234").
local function keys_of(step, chord, octave)
    if DRUMS[step] then
        return { DRUMS[step] }
    end
    local letter, accidental, height = step:match("^([A-G])([#b]?)(%d)$")
    if letter then
        return { 12 * (height + 1) + SEMITONES[letter] + ACCIDENTALS[accidental] }
    end
    local root, sign, kind = chord:match("^([A-G])([#b]?)(.*)$")
    -- Roots from G up drop an octave, so that the chords stay in one register.
    local base = 12 * (octave + 1) + (SEMITONES[root] + ACCIDENTALS[sign] + 5) % 12 - 5
    local keys = {}
    for tone in step:gmatch("%d") do
        keys[#keys + 1] = base + CHORDS[kind][tonumber(tone)]
    end
    return keys
end

-- Adds a part's notes: `part[1]` is its instrument and `part[2]` its steps, in which "-" holds the
-- last note and "." is a rest. A short part repeats until `count` steps are filled.
local function play(notes, part, count, time_of, chord_at)
    local steps, held = words(part[2]), {}
    for i = 1, count or #steps do
        local step = steps[(i - 1) % #steps + 1]
        if step ~= "-" then
            held = {}
            for _, key in ipairs(step == "." and {} or keys_of(step, chord_at(i), part.octave)) do
                held[#held + 1] = {
                    program = assert(score.instruments[part[1]], part[1]),
                    key = key + 12 * (part.shift or 0),
                    -- Off the beat is a little softer, as a player would have it.
                    velocity = (part.velocity or 80) - (i + 1) % 2 * 8,
                    pan = part.pan or 0,
                    start = time_of(i),
                }
                notes[#notes + 1] = held[#held]
            end
        end
        for _, note in ipairs(held) do
            note.seconds = (time_of(i + 1) - note.start) * 0.95
        end
    end
end

-- A looping piece in quavers. Each section has `chords`, one to a bar, and its parts.
function score.piece(piece)
    local quaver, notes, done = 30 / piece.tempo, {}, 0
    local steps_in_bar = piece.beats * 2
    for _, section in ipairs(piece.sections) do
        local chords, first = words(section.chords), done
        local function time_of(step)
            return (first + step - 1 + (step + 1) % 2 * (piece.swing or 0)) * quaver
        end
        local function chord_at(step)
            return chords[(step - 1) // steps_in_bar + 1]
        end
        for _, parts in ipairs({ section, piece.band }) do
            for _, part in ipairs(parts) do
                play(notes, part, #chords * steps_in_bar, time_of, chord_at)
            end
        end
        done = done + #chords * steps_in_bar
    end
    return { seconds = done * quaver, loop = true, stereo = true, peak = piece.peak, notes = notes }
end

-- The notes of a jingle: parts as above, each step lasting `step_seconds`.
function score.jingle(step_seconds, ...)
    local notes = {}
    for _, part in ipairs({ ... }) do
        play(notes, part, nil, function(step)
            return (step - 1) * step_seconds
        end, function() end)
    end
    return notes
end

-- Copies of a layer, one at each of the times. `wobble` detunes them by up to that share.
function score.beats(times, layer, wobble)
    local layers = {}
    for i, start in ipairs(times) do
        local copy = { start = start }
        for key, value in pairs(layer) do
            copy[key] = value
        end
        local detune = 1 + (wobble or 0) * math.sin(i * 2.4)
        copy.pitch = { layer.pitch[1] * detune, layer.pitch[2] * detune }
        layers[i] = copy
    end
    return layers
end

-- Times about `gap` apart up to `seconds`, each off by up to `loose` of a gap.
function score.every(gap, seconds, loose)
    local times = {}
    for i = 0, math.ceil(seconds / gap - 1e-6) - 1 do
        times[i + 1] = (i + (loose or 0) * math.abs(math.sin(i * i * 1.7))) * gap
    end
    return times
end

-- One list of layers from single layers and lists of them.
function score.mix(...)
    local layers = {}
    for _, entry in ipairs({ ... }) do
        local list = entry.pitch and { entry } or entry
        table.move(list, 1, #list, #layers + 1, layers)
    end
    return layers
end

return score
