// Sampled sound in memory, and its file form: a plain 16-bit WAV.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marrowfen {

struct Wave {
    int channels = 1;
    int rate = 44'100;
    // The channels' samples in turn.
    std::vector<int16_t> samples;

    // Reads what Write writes, and fails on anything else.
    static Wave Read(const std::string& file);
    // Fails as Read would, without reading the samples.
    static void Check(const std::string& file);
    void Write(const std::string& file) const;
};

}  // namespace marrowfen
