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

void Layer::Describe(Fields<Layer>& fields) {
    fields.Field("wave", &Layer::wave)
        .Field("start", &Layer::start)
        .Field("seconds", &Layer::seconds)
        .Field("pitch", &Layer::pitch)
        .Field("q", &Layer::q)
        .Field("gain", &Layer::gain)
        .Field("attack", &Layer::attack)
        .Field("steady", &Layer::steady)
        .Field("pulse", &Layer::pulse);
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
