-- Gathers the files of content/clips/ into the one clip set that every person plays.
local person = require("lib.people.person")

-- A walker breaks into a run above the first speed, and out of it below the second.
local HURRYING, STROLLING = 14.5, 12.5

return function(baker)
    local clips = {}
    for named, file in baker.each("clips") do
        for name, clip in pairs(named) do
            if clips[name] then
                baker.complain(file, "there is a clip %s already", name)
            end
            clips[name] = clip
        end
    end
    baker.emit(person.CLIPS, {
        clips = clips,
        initial = "XueSheng_daiji_01",
        fade = 0.15,
        transitions = {
            { from = "XueSheng_zou", to = "hurry", when = "currentSpeed", least = HURRYING },
            { from = "hurry", to = "XueSheng_zou", when = "currentSpeed", most = STROLLING },
        },
    }, "content/clips")
end
