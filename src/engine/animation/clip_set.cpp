/*
 * Reads a set of clips from JSON and links them into a graph of transitions. The clips are read
 * first, then sorted by name, and only then are the transitions and the initial clip resolved to
 * pointers. While tracks are read, the nodes they name are gathered into one list of targets for
 * the whole set, and each track keeps its index there. Unknown fields and clip names fail at once.
 */
#include "engine/animation/clip_set.h"

#include <algorithm>
#include <limits>

#include "engine/content/fields.h"

namespace marrowfen {
namespace {

void AllowOnly(const Json& object, std::initializer_list<std::string_view> keys) {
    for (const auto& member : object.AsObject()) {
        if (std::ranges::find(keys, member.first) == keys.end()) {
            Fail("there is no field \"{}\"", member.first);
        }
    }
}

}  // namespace

ClipSet::ClipSet(const Json& content, std::string path) : _path(std::move(path)) {
    AllowOnly(content, {"clips", "transitions", "initial", "fade"});
    for (const auto& [name, description] : content["clips"].AsObject()) {
        Clip& clip = _clips.emplace_back();
        clip.name = name;
        // Set before the clip is read, so that a clip without a fade of its own keeps the set's.
        clip.fade = ReadOr(content, "fade", 0.0F);
        try {
            ReadClip(description, clip);
        } catch (const Failure& error) {
            Fail("clip \"{}\": {}", name, error.what());
        }
    }
    // Sorting moves the clips, and so would adding more, so no pointer to one may be taken before
    // this line. `Find` also relies on the order.
    std::ranges::sort(_clips, {}, &Clip::name);
    for (const Json& transition : ReadOr(content, "transitions", std::vector<Json>())) {
        ReadTransition(transition);
    }
    if (const Json* initial = content.Find("initial")) {
        _initial = &At(initial->AsString());
    }
}

const Clip* ClipSet::Find(std::string_view name) const {
    // This is the first name not before the one sought, which may belong to another clip, hence
    // the comparison below.
    const auto clip = std::ranges::lower_bound(_clips, name, {}, &Clip::name);
    return clip != _clips.end() && clip->name == name ? &*clip : nullptr;
}

const Clip& ClipSet::At(std::string_view name) const {
    const Clip* clip = Find(name);
    if (!clip) {
        Fail("{} has no clip \"{}\"", _path, name);
    }
    return *clip;
}

void ClipSet::ReadClip(const Json& content, Clip& clip) {
    AllowOnly(content, {"length", "loop", "fade", "pace", "events", "tracks"});
    clip.length = ReadOr(content, "length", clip.length);
    clip.loops = ReadOr(content, "loop", false);
    clip.fade = ReadOr(content, "fade", clip.fade);
    // A loop's time is wrapped by the length, and its laps are counted by dividing by it.
    if (clip.length <= 0) {
        Fail("its length must be above 0");
    }
    if (const Json* pace = content.Find("pace")) {
        clip.pace = {ParameterId((*pace)["parameter"].AsString()), (*pace)["speed"].AsFloat()};
    }
    for (const Json& event : ReadOr(content, "events", std::vector<Json>())) {
        // An event set past the end is raised at the end: 1.5 in a clip of 1.2 becomes 1.2.
        clip.events.push_back({std::min(event["time"].AsFloat(), clip.length), event});
    }
    if (const Json* tracks = content.Find("tracks")) {
        for (const auto& [path, track] : tracks->AsObject()) {
            clip.tracks.push_back(ReadTrack(path, track, clip.loops));
        }
    }
}

Clip::Track ClipSet::ReadTrack(const std::string& path, const Json& content, bool loops) {
    AllowOnly(content, {"position", "rotation", "scale", "easing"});
    auto target = std::ranges::find(_targets, path, &Target::path);
    if (target == _targets.end()) {
        // Added at the end, so the indices held by earlier tracks stay right.
        target = _targets.insert(target, {.path = path});
    }
    const Easing easing = ReadOr(content, "easing", Easing::Smooth);
    const auto readCurve = [&](std::string_view key, bool& isUsed) {
        const Json* keys = content.Find(key);
        // Adds up over all clips. If one clip moves a node and another only turns it, both are
        // applied in either clip, and the way without a curve goes back to rest.
        isUsed |= keys != nullptr;
        return keys ? Curve(*keys, easing, loops) : Curve();
    };
    return {.target = static_cast<size_t>(target - _targets.begin()),
            .position = readCurve("position", target->moves),
            .rotation = readCurve("rotation", target->turns),
            .scale = readCurve("scale", target->scales)};
}

void ClipSet::ReadTransition(const Json& content) {
    AllowOnly(content, {"from", "to", "when", "is", "least", "most", "atEnd"});
    Clip::Transition transition;
    transition.to = &At(content["to"].AsString());
    transition.waitsForEnd = ReadOr(content, "atEnd", false);
    transition.least = ReadOr(content, "least", std::numeric_limits<float>::lowest());
    transition.most = ReadOr(content, "most", std::numeric_limits<float>::max());
    if (const Json* parameter = content.Find("when")) {
        transition.parameter = ParameterId(parameter->AsString());
    }
    if (const Json* is = content.Find("is")) {
        // True becomes 1 and false 0, the values that `SetBool` stores. Both limits are the same,
        // so only that exact value fits.
        transition.least = is->IsBool() ? static_cast<float>(is->AsBool()) : is->AsFloat();
        transition.most = transition.least;
    }
    const Json* fromName = content.Find("from");
    const Clip* from = fromName ? &At(fromName->AsString()) : nullptr;
    for (Clip& clip : _clips) {
        // Without a "from" the rule goes to every clip but its own goal, which would otherwise
        // start over at each step while the rule holds. The order in the content is the order of
        // precedence.
        if (from ? &clip == from : &clip != transition.to) {
            clip.transitions.push_back(transition);
        }
    }
}

}  // namespace marrowfen
