// What marrowfen-view was asked to show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace marrowfen {

struct ViewOptions {
    // Resource paths; a last part that ends in "*" stands for all that begin that way.
    std::vector<std::string> paths;
    std::string out = "view.png";
    // Of each picture, in pixels.
    Vec2 size{0};
    int columns = 0;
    float turn = 0;
    // Each is "PATH" or "PATH@x,y,z[,turn]".
    std::vector<std::string> companions;
    bool figure = false;
    // The nodes of these names are switched on, or off.
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::string material;
    bool night = false;
    std::optional<Vec2> at;
    std::optional<float> zoom;
    std::string clip;
    // One picture of each subject for each of these.
    std::vector<float> times{0};
    bool icon = false;
    bool fast = false;
    int benchFrames = 0;
};

}  // namespace marrowfen
