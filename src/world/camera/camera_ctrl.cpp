/*
 * Decides in each late frame what the player sees. In first-person mode the first camera eases
 * along with the focused role. Otherwise the main camera glides towards _targetPosition and
 * _targetSize, which are written by focus requests, by the followed node or, when neither is
 * active, by the gestures' own result pushed back over the campus. _isFocus marks who owns those
 * targets: while it is set the gestures are not consulted, and arrival clears it. OnFirstFrame
 * must come first, as it finds the camera and the pinch that the rest relies on.
 */
#include "world/camera/camera_ctrl.h"

#include <algorithm>

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "core/global.h"
#include "engine/content/fields.h"
#include "engine/input/box_collider.h"
#include "engine/input/drag_camera.h"
#include "engine/input/input.h"
#include "engine/input/pinch_zoom.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_time.h"
#include "world/camera/stored_view.h"

namespace marrowfen {
namespace {

const Vec2 kViewCenter{0.5F, 0.5F};
constexpr float kArrived = 0.1F;
constexpr float kGlideRate = 2;
constexpr float kFollowRate = 4;
constexpr float kEyesAhead = 2;

float ViewportHeightOf(FocusPos focusPos) {
    switch (focusPos) {
        case FocusPos::UP: return 0.65F;
        case FocusPos::Down: return 0.25F;
        case FocusPos::Center: break;
    }
    return kViewCenter.y;
}

// How far a stretch must move to lie within an area. One too long for it is centred, or the view
// would swing from edge to edge in a wide window.
float ShiftInto(float low, float high, float areaLow, float areaHigh) {
    // For an area from 0 to 100, a stretch from -50 to 170 moves by -10 and then lies from -60 to
    // 160, centred on 50.
    if (high - low > areaHigh - areaLow) {
        return (areaLow + areaHigh - low - high) / 2;
    }
    // The stretch fits here, so at most one term differs from zero. In an area from 0 to 100, -10
    // to 30 moves by 10, and 80 to 120 moves by -20.
    return std::max(areaLow - low, 0.0F) + std::min(areaHigh - high, 0.0F);
}

}  // namespace

void CameraCtrl::Describe(Fields<CameraCtrl>& fields) {
    fields.Field("StartPos", &CameraCtrl::StartPos)
        .Field("MaxExtand", &CameraCtrl::MaxExtand)
        .Field("AudioListener", &CameraCtrl::AudioListener)
        .Field("firstCamera", &CameraCtrl::_firstCamera);
}
MARROWFEN_COMPONENT(CameraCtrl);

void CameraCtrl::OnFirstFrame() {
    EventManager::OnCameraFocus().Subscribe(this, &CameraCtrl::OnCameraFocus);
    EventManager::OnCameraStartFollow().Subscribe(this, &CameraCtrl::OnCameraStartFollow);
    EventManager::OnCameraEndFollow().Subscribe(this, &CameraCtrl::OnCameraEndFollow);
    EventManager::OnCameraSavePre().Subscribe(this, &CameraCtrl::OnCameraSavePre);
    EventManager::OnCameraRecover().Subscribe(this, &CameraCtrl::OnCameraRecover);
    Shared<Input>().onFingerTap.Add(*this, [](const Finger&) {
        // A tap leaves the first-person view, but only after LookThroughEyes has counted the
        // settling time down to zero.
        if (Global::FisrtRoleTimer() <= 0) {
            Global::IsFirstRole() = false;
        }
    });

    auto& area = GetNode().Get<BoxCollider>();
    // The collider only marks out the allowed area. Its bounds are copied while it is still
    // enabled, and the copy is what gets used from then on.
    _minBounds = area.WorldBounds();
    area.SetEnabled(false);
    _mainCamera = Camera::Main();
    _pinch = &_mainCamera->GetNode().Get<PinchZoom>();
    RestoreView();
}

// The scene's end destroys this object while the events live on, so each subscription to them has
// to be taken back.
void CameraCtrl::OnDestroy() {
    EventManager::OnCameraFocus().RemoveEventHandler(this, &CameraCtrl::OnCameraFocus);
    EventManager::OnCameraStartFollow().RemoveEventHandler(this, &CameraCtrl::OnCameraStartFollow);
    EventManager::OnCameraEndFollow().RemoveEventHandler(this, &CameraCtrl::OnCameraEndFollow);
    EventManager::OnCameraSavePre().RemoveEventHandler(this, &CameraCtrl::OnCameraSavePre);
    EventManager::OnCameraRecover().RemoveEventHandler(this, &CameraCtrl::OnCameraRecover);
}

void CameraCtrl::RestoreView() {
    const StoredView view =
        StoredView::Load({StartPos.x, StartPos.z, _mainCamera->OrthographicSize()});
    _targetPosition = {view.x, Config::CAMERA_POSITION_Y, view.z};
    // The saved size starts out equal to the restored one, so a recover without an earlier save
    // does not glide towards size 0.
    _targetSize = _cameraPreSize = glm::clamp(view.zoom, _pinch->ClampMin, _pinch->ClampMax);
    _mainCamera->GetNode().SetPosition(_targetPosition);
    // Needs the camera already moved, as GroundPoint works from its present position. The offset
    // leads from the ground at the view's centre up to the camera, and Place subtracts it to keep
    // the listener on that ground point.
    _audioOffset = _targetPosition - _mainCamera->GroundPoint(kViewCenter);
    Place(_targetPosition, _targetSize);
}

float CameraCtrl::GetDistanceFromCameraCenter(Vec3 pos) const {
    return glm::distance(_mainCamera->GroundPoint(kViewCenter), pos);
}

void CameraCtrl::OnCameraFocus(Vec3 worldPos, FocusPos focusPos, bool isZoom) {
    if (isZoom) {
        FocusAtSize(worldPos, focusPos, Config::CAMERA_ZOOM_MAX);
    } else {
        Focus(worldPos, focusPos, _mainCamera->OrthographicSize());
    }
}

void CameraCtrl::FocusAtSize(Vec3 worldPos, FocusPos focusPos, float size) {
    // Kept within the pinch limits, so that a glide does not end at a size the gestures could not
    // hold.
    _targetSize = glm::clamp(size, _pinch->ClampMin, _pinch->ClampMax);
    Focus(worldPos, focusPos, _targetSize);
}

void CameraCtrl::Focus(Vec3 worldPos, FocusPos focusPos, float finalSize) {
    Camera& camera = *_mainCamera;
    const float size = camera.OrthographicSize();
    // Where an off-centre point of the view meets the ground depends on the size, so the camera
    // takes its final size for the measurement and gets the present one back at once. If the
    // wanted place shows the ground at x 10, z 20 and the site is at x 40, z 5, the camera has to
    // move by 30 and -15.
    camera.SetOrthographicSize(finalSize);
    const Vec3 shown = camera.GroundPoint({kViewCenter.x, ViewportHeightOf(focusPos)});
    camera.SetOrthographicSize(size);
    _targetPosition = camera.GetNode().Position() + Flattened(worldPos - shown);
    _isFocus = true;
    _timer = 0;
    // A drag still in motion would pull against the glide.
    if (auto* drag = camera.GetNode().TryGet<DragCamera>()) {
        drag->Stop();
    }
}

void CameraCtrl::OnCameraSavePre() {
    _cameraPreSize = _mainCamera->OrthographicSize();
}

void CameraCtrl::OnCameraRecover() {
    _isFocus = true;
    // Only the size goes back. The target position stays as it was, so the camera zooms out over
    // the site it was sent to.
    _targetSize = _cameraPreSize;
}

void CameraCtrl::OnLateFrame() {
    // The student may have left the campus meanwhile.
    Global::IsFirstRole() &= Global::FocusRole() && _firstCamera;
    if (_firstCamera) {
        _firstCamera->SetActive(Global::IsFirstRole());
    }
    if (Global::IsFirstRole()) {
        LookThroughEyes(Global::FocusRole()->GetNode());
        // The main camera and its targets stay as they are during first-person view, and no camera
        // move is broadcast.
        return;
    }
    if (_followTarget) {
        // Repeated each frame because the target moves. Focus also resets the timer, so a followed
        // camera covers a steady share of the way, about 0.07 in a frame of 1/60 second, instead
        // of speeding up.
        OnCameraFocus(_followTarget->Position(), FocusPos::Center, true);
    }
    // Ahead of the glide's test for arrival, which would otherwise undo a slow drag.
    if (!_isFocus) {
        AimInsideCampus();
    }
    Glide();
    EventManager::OnMoveCamera().BroadCastEvent();
}

void CameraCtrl::AimInsideCampus() {
    const Camera& camera = *_mainCamera;
    _targetSize = glm::clamp(_pinch->Zoom, _pinch->ClampMin, _pinch->ClampMax);
    // Runs from 0 at the smallest size to 1 at the largest, which requires the two limits to
    // differ. With limits of 20 and 60, size 30 gives 0.25, and a MaxExtand of 40 then widens the
    // area by 10, or 5 at each edge.
    const float zoomedOut =
        (_targetSize - _pinch->ClampMin) / (_pinch->ClampMax - _pinch->ClampMin);
    const Box area = Box::Around(_minBounds.Center(), _minBounds.Size() + zoomedOut * MaxExtand);
    // The camera is turned so that each corner of the view reaches furthest in one direction.
    const float west = camera.GroundPoint({0, 1}).x;
    const float east = camera.GroundPoint({1, 0}).x;
    const float south = camera.GroundPoint({0, 0}).z;
    const float north = camera.GroundPoint({1, 1}).z;
    // A view that lies inside already gets a shift of 0, so the target is where the gestures left
    // the camera and Glide settles at once.
    _targetPosition =
        camera.GetNode().Position() + Vec3(ShiftInto(west, east, area.min.x, area.max.x), 0,
                                           ShiftInto(south, north, area.min.z, area.max.z));
}

void CameraCtrl::Glide() {
    const Vec3 position = _mainCamera->GetNode().Position();
    // Both position and size must be close. The camera then snaps to the exact target and the
    // gestures take over again. Following never counts as arrival.
    if (!_followTarget && glm::distance(position, _targetPosition) < kArrived &&
        std::abs(_pinch->Zoom - _targetSize) < kArrived) {
        _timer = 0;
        _isFocus = false;
        Place(_targetPosition, _targetSize);
        return;
    }
    // The timer grows while each step starts from the present position, so the glide speeds up. At
    // rate 2 and frames of 0.05 seconds the shares are 0.1, 0.2 and 0.3, and a way of 100 shrinks
    // to 90, 72 and 50.4.
    _timer += Time::Delta() * (_followTarget ? kFollowRate : kGlideRate);
    Place(Lerp(position, _targetPosition, _timer), Lerp(_pinch->Zoom, _targetSize, _timer));
}

void CameraCtrl::Place(Vec3 position, float size) {
    _mainCamera->GetNode().SetPosition(position);
    _mainCamera->SetOrthographicSize(size);
    // Glide and AimInsideCampus read the size from the pinch, so it has to be kept equal to the
    // camera's.
    _pinch->Zoom = size;
    AudioListener->SetPosition(position - _audioOffset);
}

void CameraCtrl::LookThroughEyes(const Node& role) {
    Node& camera = *_firstCamera;
    const Vec3 position = role.Position() + Config::FIRST_ROLE_OFFSET + role.Forward() * kEyesAhead;
    const Quat rotation = LookRotation(role.Forward());
    // While settling, the camera is set right onto the role's view instead of easing over from
    // wherever it last stood. The reference counts down the global timer itself, which the tap
    // handler also reads.
    if (float& settling = Global::FisrtRoleTimer(); settling > 0) {
        camera.SetPosition(position);
        camera.SetRotation(rotation);
        settling = std::max(settling - Time::Delta(), 0.0F);
    }
    // The target moves only once the role is more than one unit away from it, so small steps do
    // not shake the view. Each new target restarts its timer, and the rotation below works the
    // same way.
    if (glm::distance(position, _eyesTarget) > 1) {
        _eyesTarget = position;
        _eyesTimer = 0;
    }
    if (AngleBetween(rotation, _targetRotation) > 1) {
        _targetRotation = rotation;
        _rotateTimer = 0;
    }
    _eyesTimer += kFollowRate * Time::Delta();
    _rotateTimer += kFollowRate * Time::Delta();
    camera.SetPosition(Lerp(camera.Position(), _eyesTarget, _eyesTimer));
    camera.SetRotation(Lerp(camera.Rotation(), _targetRotation, _rotateTimer));
    // The listener sits at the eyes here, without the ground offset. The next Place puts it back
    // under the main camera.
    AudioListener->SetPosition(camera.Position());
}

}  // namespace marrowfen
