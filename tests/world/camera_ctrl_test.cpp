/*
 * Checks the camera on a running campus: focusing on a point, following a node, and coming to rest
 * after being pushed. Events start the moves, and simulated time lets them finish before the main
 * camera's position and zoom are compared.
 */
#include "world/camera/camera_ctrl.h"

#include "core/events/event_manager.h"
#include "engine/render/camera.h"
#include "world/campus_test.h"

namespace marrowfen {
namespace {

class CameraCtrlTest : public CampusTest {
protected:
    static Camera& Main() { return *Camera::Main(); }
    // Moves the camera's node directly, standing in for a drag without any touch input.
    static void Nudge(Vec3 by) { Main().GetNode().SetPosition(Main().GetNode().Position() + by); }
};

TEST_F(CameraCtrlTest, FocusZoomsInOnAPointAndTheViewSurvivesARestart) {
    const float zoom = Main().OrthographicSize();
    const Vec3 bed = FirstOf(ItemID::Chuang).GetNode().Position();
    // The view is saved before the focus changes it, so that the recovery below has a zoom to
    // return to.
    EventManager::OnCameraSavePre().BroadCastEvent();
    EventManager::OnCameraFocus().BroadCastEvent(bed, FocusPos::Down, true);
    RunSeconds(1);
    EXPECT_FALSE(CameraCtrl::GetInstance().IsFocus());
    EXPECT_EQ(Main().OrthographicSize(), 20);
    // Down places the point in the middle of the width and a quarter up the height.
    EXPECT_LT(glm::distance(Vec2(Main().WorldToViewport(bed)), Vec2(0.5, 0.25)), 0.001F);

    // Taken while zoomed in: recovery is expected to bring back the zoom but keep this position.
    const Vec3 position = Main().GetNode().Position();
    EventManager::OnCameraRecover().BroadCastEvent();
    RunSeconds(1);
    Reopen();
    EXPECT_EQ(Main().OrthographicSize(), zoom);
    EXPECT_LT(glm::distance(Main().GetNode().Position(), position), 0.01F);
}

TEST_F(CameraCtrlTest, AFollowedNodeStaysInTheMiddleUntilItIsGone) {
    Node& walker = Node::Create("walker");
    walker.SetPosition(FirstOf(ItemID::Chuang).GetNode().Position());
    EventManager::OnCameraStartFollow().BroadCastEvent(walker);
    RunSeconds(2);
    walker.SetPosition(walker.Position() + Vec3(15, 0, 0));
    RunSeconds(2);
    EXPECT_LT(CameraCtrl::GetInstance().GetDistanceFromCameraCenter(walker.Position()), 0.1F);
    EXPECT_TRUE(CameraCtrl::GetInstance().IsFocus());
    // Nothing tells the camera to stop; losing the node has to end the focus by itself.
    walker.Destroy();
    RunSeconds(1);
    EXPECT_FALSE(CameraCtrl::GetInstance().IsFocus());
}

TEST_F(CameraCtrlTest, ASlowDragMovesTheViewAndAFarOneComesToRestInAnyWindow) {
    const Vec3 start = Main().GetNode().Position();
    for (int frame = 0; frame < 20; ++frame) {
        Nudge({-0.05F, 0, 0});
        RunFrames(1);
    }
    // Twenty steps of -0.05 add up to -1.
    EXPECT_NEAR(Main().GetNode().Position().x, start.x - 1, 0.01);

    // A tall window and a very wide one, since the shape of the view differs between them.
    for (const Vec2 size : {Vec2(540, 960), Vec2(4000, 400)}) {
        runtime->SetScreenSize(size);
        Nudge({-2000, 0, 2000});
        RunSeconds(2);
        const Vec3 rest = Main().GetNode().Position();
        // One more frame must change nothing, which shows that the camera has settled. The push
        // was about 2828 long, so resting within 400 of the start means it was brought back.
        RunFrames(1);
        EXPECT_LT(glm::distance(Main().GetNode().Position(), rest), 0.01F);
        EXPECT_LT(glm::distance(rest, start), 400);
    }
}

}  // namespace
}  // namespace marrowfen
