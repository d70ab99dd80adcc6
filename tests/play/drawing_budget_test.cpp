// Holds both campuses, fully built and full of students, to what software GL can draw in time:
// wherever the view is, in each shape of window.
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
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
// By then every bed is taken and everyone is in the afternoon's classes, each under a label.
constexpr double kSecondsToFill = 180;
// From one view to the next, as a share of the zoom.
constexpr float kStride = 0.6F;

Box BuiltArea() {
    std::optional<Box> area;
    for (const Ref<Building>& building : GameManager::GetInstance().GetBuildings()) {
        const Box point = Box::Around(building->FocusTransform->Position(), Vec3(0));
        area = point.Joined(area.value_or(point));
    }
    return area.value();
}

class DrawingBudgetSlowPlayTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    // The most triangles and the most calls of any view.
    FrameStats Sweep(float zoom) {
        const Box area = BuiltArea();
        const float stride = zoom * kStride;
        const glm::ivec3 steps = glm::ceil(area.Size() / stride);
        FrameStats most;
        for (int x = 0; x <= steps.x; ++x) {
            for (int z = 0; z <= steps.z; ++z) {
                Staging::Look(area.min + Vec3(x, 0, z) * stride, zoom);
                driver->RunFrames(1);
                const FrameStats drawn = Shared<Renderer>().DrawToWindow();
                most.triangles = std::max(most.triangles, drawn.triangles);
                most.drawCalls = std::max(most.drawCalls, drawn.drawCalls);
            }
        }
        return most;
    }
};

TEST_P(DrawingBudgetSlowPlayTest, NoPlaceIsTooMuchToLookAt) {
    options.map = GetParam();
    options.hasSpecialEvents = false;
    Start(Staging::FullyBuiltSave());
    Run(kSecondsToFill);
    // Only the counts matter, and pixels are most of what drawing costs.
    Shared<Renderer>().StartGl();
    glEnable(GL_RASTERIZER_DISCARD);

    for (const Vec2 window : {Vec2(1280, 720), Vec2(540, 960), Vec2(1080, 2340)}) {
        Runtime::Current().SetScreenSize(window);
        for (const Budget budget : {kOpeningView, kZoomedOut}) {
            const FrameStats most = Sweep(budget.zoom);
            const std::string views = fmt::format("{}x{}-zoom{}", window.x, window.y, budget.zoom);
            RecordProperty(views,
                           fmt::format("{} triangles, {} calls", most.triangles, most.drawCalls));
            EXPECT_LE(most.triangles, budget.triangles) << views;
            EXPECT_LE(most.drawCalls, kDrawCalls) << views;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothCampuses, DrawingBudgetSlowPlayTest, testing::Values(1, 2));

}  // namespace
}  // namespace marrowfen
