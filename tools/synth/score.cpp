/*
 * Binds the field names used in score content to the members of the structs, so that ReadAs<Score>
 * can fill them. Score lists notes and layers as vectors of the two other described types, so
 * reading one score takes in all three. A name changed here must change in the content too.
 */
#include "synth/score.h"

#include "engine/content/fields.h"

namespace marrowfen {

void Note::Describe(Fields<Note>& fields) {
    fields.Field("program", &Note::program)
        .Field("key", &Note::key)
        .Field("velocity", &Note::velocity)
        .Field("pan", &Note::pan)
        .Field("start", &Note::start)
        .Field("seconds", &Note::seconds);
}

void SoundLayer::Describe(Fields<SoundLayer>& fields) {
    fields.Field("wave", &SoundLayer::wave)
        .Field("start", &SoundLayer::start)
        .Field("seconds", &SoundLayer::seconds)
        .Field("pitch", &SoundLayer::pitch)
        .Field("q", &SoundLayer::q)
        .Field("gain", &SoundLayer::gain)
        .Field("attack", &SoundLayer::attack)
        .Field("steady", &SoundLayer::steady)
        .Field("pulse", &SoundLayer::pulse);
}

void Score::Describe(Fields<Score>& fields) {
    fields.Field("seconds", &Score::seconds)
        .Field("loop", &Score::loop)
        .Field("stereo", &Score::stereo)
        .Field("peak", &Score::peak)
        .Field("notes", &Score::notes)
        .Field("layers", &Score::layers);
}

}  // namespace marrowfen
