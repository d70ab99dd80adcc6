// The clips an Animator can play and the rules that lead from one to another. A resource, shared
// by every animator that names it; docs/animation.md gives its form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/json.h"

namespace marrowfen {

// Names an animator's parameter; made at compile time from a literal.
class ParameterId {
public:
    constexpr ParameterId(std::string_view name) {
        for (const char letter : name) {
            _hash = (_hash ^ static_cast<uint8_t>(letter)) * kHashPrime;
        }
    }
    constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}

    bool operator==(const ParameterId&) const = default;

private:
    static constexpr uint32_t kHashPrime = 16'777'619;

    uint32_t _hash = 2'166'136'261;
};

struct Clip {
    // How one node departs from its described placement.
    struct Track {
        // An index into ClipSet::Targets().
        size_t target = 0;
        Curve position;
        Curve rotation;
        Curve scale;
    };

    struct Event {
        float time = 0;
        Json binding;
    };

    // Taken when the parameter, if there is one, lies from `least` to `most`.
    struct Transition {
        const Clip* to = nullptr;
        std::optional<ParameterId> parameter;
        float least = 0;
        float most = 0;
        bool waitsForEnd = false;
    };

    // Slows a gait to the ground speed held in the parameter; `speed` is the one it was drawn for.
    struct Pace {
        ParameterId parameter;
        float speed = 1;
    };

    bool loops = false;
    float length = 1;
    // Seconds over which the clip before this one fades out.
    float fade = 0;
    std::optional<Pace> pace;
    std::vector<Transition> transitions;
    std::vector<Event> events;
    std::vector<Track> tracks;
    std::string name;
};

class ClipSet {
public:
    // A node that some clip moves, and in which ways. The other ways are left to other code.
    struct Target {
        std::string path;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    ClipSet(const Json& content, std::string path);
    ClipSet(const ClipSet&) = delete;
    ClipSet& operator=(const ClipSet&) = delete;

    // Find gives null where At fails.
    const Clip* Find(std::string_view name) const;
    const Clip& At(std::string_view name) const;
    // Null when an animator plays nothing until told to.
    const Clip* Initial() const { return _initial; }
    const std::vector<Target>& Targets() const { return _targets; }

private:
    void ReadClip(const Json& content, Clip& clip);
    Clip::Track ReadTrack(const std::string& path, const Json& content, bool loops);
    void ReadTransition(const Json& content);

    std::string _path;
    // Sorted by name.
    std::vector<Clip> _clips;
    std::vector<Target> _targets;
    const Clip* _initial = nullptr;
};

}  // namespace marrowfen
