// Pixels in memory: RGBA with premultiplied alpha, the top row first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"

namespace marrowfen {

struct Picture {
    Color At(int x, int y) const;
    // Whole or not at all: fails when the file cannot be written.
    void SavePng(const std::string& file) const;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

}  // namespace marrowfen
