/*
 * Waits for a first failure, then refuses the run only if progress also stops, so a loading that
 * recovers can finish.
 */
#include "ui/loading/loading_watch.h"

#include "engine/scene/frame_time.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

constexpr float kPollSeconds = 0.1F;
// Loading as a whole takes a few seconds.
constexpr double kStallSeconds = 10;

}  // namespace

LoadingStart::LoadingStart() : failuresBefore(Runtime::Current().FailureCount()) {}

Routine RefuseWhenLoadingStalls(LoadingStart start, std::function<float()> progress) {
    Runtime& runtime = Runtime::Current();
    while (runtime.FailureCount() == start.failuresBefore) {
        co_await RealSeconds(kPollSeconds);
    }
    const std::string failure = runtime.LastFailure();
    float reached = progress();
    double stalledSince = Time::RealNow();
    while (Time::RealNow() - stalledSince < kStallSeconds) {
        co_await RealSeconds(kPollSeconds);
        // Each change restarts the count: progress that moves after 9 seconds gets 10 more.
        if (const float now = progress(); now != reached) {
            reached = now;
            stalledSince = Time::RealNow();
        }
    }
    runtime.Refuse(fmt::format("the game could not be loaded: {}", failure));
}

}  // namespace marrowfen
