// A piece of sound: the resource "Audio/X" gives its length, and "Audio/X.wav" beside it holds the
// samples, which are read only when a device plays them.
#pragma once

#include <string>

#include "engine/base/json.h"

namespace marrowfen {

class AudioClip {
public:
    AudioClip(const Json& content, std::string path)
        : _path(std::move(path)), _seconds(content["seconds"].AsFloat()) {}

    const std::string& Path() const { return _path; }
    float Seconds() const { return _seconds; }

private:
    std::string _path;
    float _seconds;
};

}  // namespace marrowfen
