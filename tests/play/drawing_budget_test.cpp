// Holds both campuses, fully built and full of students, to what software GL can draw in time.
#include "support/play_test.h"
#include "world/campus/building.h"
#include "world/game_manager.h"

namespace marrowfen {
namespace {

struct Budget {
    float zoom;
    int triangles;
};

constexpr Budget kOpeningView{.zoom = 60, .triangles = 100'000};
constexpr Budget kZoomedOut{.zoom = 110, .triangles = 200'000};
constexpr int kDrawCalls = 300;
// By then every bed is taken and the afternoon's classes have begun.
constexpr double kSecondsToFill = 170;

class DrawingBudgetSlowPlayTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(DrawingBudgetSlowPlayTest, NoBuildingIsTooMuchToLookAt) {
    options.map = GetParam();
    Start(Staging::FullyBuiltSave());
    Run(kSecondsToFill);

    for (const Ref<Building>& building : GameManager::GetInstance().GetBuildings()) {
        for (const Budget budget : {kOpeningView, kZoomedOut}) {
            Staging::Look(building->FocusTransform->Position(), budget.zoom);
            driver->RunFrames(1);
            Picture picture;
            const FrameStats drawn = driver->Draw(picture);
            SCOPED_TRACE(fmt::format("{} at zoom {}", building->Label(), budget.zoom));
            EXPECT_LE(drawn.triangles, budget.triangles);
            EXPECT_LE(drawn.drawCalls, kDrawCalls);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothCampuses, DrawingBudgetSlowPlayTest, testing::Values(1, 2));

}  // namespace
}  // namespace marrowfen
