// Reads how long it is since it was made: on the wall clock, and in the processor time of all the
// process's threads, which a busy machine disturbs far less.
#pragma once

#include <chrono>
#include <ctime>

namespace marrowfen {

class Stopwatch {
public:
    double WallSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _wall).count();
    }
    double ProcessorSeconds() const {
        return static_cast<double>(std::clock() - _processor) / CLOCKS_PER_SEC;
    }

private:
    std::chrono::steady_clock::time_point _wall = std::chrono::steady_clock::now();
    std::clock_t _processor = std::clock();
};

}  // namespace marrowfen
