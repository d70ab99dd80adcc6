/*
 * Reads and writes sound files whose header is exactly the one HeaderOf would build. Reading takes
 * the channels and rate from the file, rebuilds the header from them and the file's size, and
 * compares the two whole. Check stops there, while Read goes on to the samples from the same
 * stream.
 */
#include "engine/audio/wave.h"

#include <array>
#include <bit>
#include <filesystem>
#include <fstream>

#include "engine/base/failure.h"

namespace marrowfen {
namespace {

static_assert(std::endian::native == std::endian::little, "the header is copied as it lies");

// The fields lie in file order and leave no padding, 44 bytes in all; a reordered or resized one
// would change the file format.
struct Header {
    using Tag = std::array<char, 4>;

    Tag riff{'R', 'I', 'F', 'F'};
    uint32_t bytesAfterThis = 0;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t encoding = 1;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerFrame = 0;
    uint16_t bitsPerSample = 16;
    Tag data{'d', 'a', 't', 'a'};
    uint32_t dataBytes = 0;

    bool operator==(const Header&) const = default;
};

Header HeaderOf(int channels, int rate, size_t dataBytes) {
    Header header;
    header.channels = static_cast<uint16_t>(channels);
    header.rate = static_cast<uint32_t>(rate);
    header.bytesPerFrame = static_cast<uint16_t>(header.channels * sizeof(int16_t));
    // 44,100 frames a second in stereo, at 4 bytes each, make 176,400.
    header.bytesPerSecond = header.rate * header.bytesPerFrame;
    header.dataBytes = static_cast<uint32_t>(dataBytes);
    // Counts what follows this field, so all but the first 8 header bytes: 1,000 bytes of samples
    // give 1,036.
    header.bytesAfterThis = header.dataBytes + sizeof(Header) - offsetof(Header, wave);
    return header;
}

// Fails unless the header is one of ours and tells the file's true length.
Header ReadHeader(std::istream& in, const std::string& file) {
    Header header;
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    // The stream is tested first: only after a full header has been read does the file surely
    // exist and hold enough bytes for the subtraction not to wrap.
    if (!in || header.channels < 1 || header.channels > 2 ||
        header != HeaderOf(header.channels, static_cast<int>(header.rate),
                           std::filesystem::file_size(file) - sizeof header)) {
        Fail("the sound {} is missing or damaged", file);
    }
    return header;
}

}  // namespace

void Wave::Check(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    ReadHeader(in, file);
}

Wave Wave::Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const Header header = ReadHeader(in, file);
    Wave wave{header.channels, static_cast<int>(header.rate)};
    // Counts samples over both channels, so a stereo frame takes two.
    wave.samples.resize(header.dataBytes / sizeof(int16_t));
    in.read(reinterpret_cast<char*>(wave.samples.data()),
            static_cast<std::streamsize>(wave.samples.size() * sizeof(int16_t)));
    return wave;
}

void Wave::Write(const std::string& file) const {
    const Header header = HeaderOf(channels, rate, samples.size() * sizeof(int16_t));
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
    // Bytes may still wait in the stream's buffer, and an error met in the destructor would go
    // unnoticed.
    if (!out.flush()) {
        Fail("cannot write {}", file);
    }
}

}  // namespace marrowfen
