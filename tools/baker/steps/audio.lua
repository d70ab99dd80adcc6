-- Music and sounds. Each gives a score, which marrowfen-synth renders, a clip, and its entry in
-- the sound manager. A sound may say how far it is heard (`range`), and how far `apart` two of it
-- must be.
local DEFAULT_RANGE = 55
local DEFAULT_APART = 9
local DEFAULT_PEAK = 0.3
local SHORTEST_PIECE = 45

local function emit_clip(baker, name, score, file)
    baker.emit("Scores/" .. name, score, file)
    baker.emit("Audio/" .. name, { seconds = score.seconds }, file)
    return "Audio/" .. name
end

return function(baker)
    local manager = { type = "AudioManager", MusicList = {}, SoundList = {}, click = "Click" }
    for piece, file in baker.each("audio/music") do
        if piece.score.seconds < SHORTEST_PIECE then
            baker.complain(file, "the piece is shorter than %d seconds", SHORTEST_PIECE)
        end
        local clip = emit_clip(baker, piece.name, piece.score, file)
        table.insert(manager.MusicList, { Name = piece.name, Clip = clip })
    end
    for sounds, file in baker.each("audio/sounds") do
        for name, sound in pairs(sounds) do
            local clip = emit_clip(baker, name, {
                seconds = sound.seconds,
                peak = sound.peak or DEFAULT_PEAK,
                notes = sound.notes,
                layers = sound.layers,
            }, file)
            if name ~= "click" then
                table.insert(manager.SoundList, {
                    Name = name,
                    Clip = clip,
                    MaxDistance = sound.range or DEFAULT_RANGE,
                    OnlyOneDistance = sound.apart or DEFAULT_APART,
                })
            end
        end
    end
    table.sort(manager.SoundList, function(a, b)
        return a.Name < b.Name
    end)
    local click = { type = "AudioSource", clip = "Audio/click", group = "Sound" }
    baker.emit("Prefabs/Managers/AudioManager", {
        components = { manager },
        children = { { name = "Click", components = { click } } },
    }, "content/audio")
end
