// Steers the main camera of a campus scene, and goes with that scene. The gestures move the camera
// freely; this keeps the view over the campus, glides to what the game wants seen, and carries the
// sound listener along.
#pragma once

#include "core/constants/kinds.h"
#include "core/mono_singleton.h"

namespace marrowfen {

class Camera;
class PinchZoom;

class CameraCtrl final : public MonoSingletonAuto<CameraCtrl> {
public:
    using FocusPos = marrowfen::FocusPos;

    static void Describe(Fields<CameraCtrl>& fields);

    // It is gliding to something that was asked for.
    bool IsFocus() const { return _isFocus; }
    float GetDistanceFromCameraCenter(Vec3 pos) const;
    // Glides until the point stands at that place in a view of that camera size.
    void FocusAtSize(Vec3 worldPos, FocusPos focusPos, float size);

    // The view of a campus that has no stored one.
    Vec3 StartPos{145, 185, -200};
    // How much larger the allowed area is when fully zoomed out.
    float MaxExtand = 0;
    Ref<Node> AudioListener;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void OnCameraFocus(Vec3 worldPos, FocusPos focusPos, bool isZoom);
    void OnCameraStartFollow(Node& target) { _followTarget = &target; }
    void OnCameraEndFollow() { _followTarget = nullptr; }
    void OnCameraSavePre();
    void OnCameraRecover();

    void Focus(Vec3 worldPos, FocusPos focusPos, float finalSize);
    void RestoreView();
    void AimInsideCampus();
    void Glide();
    void Place(Vec3 position, float size);
    void LookThroughEyes(const Node& role);

    Ref<Camera> _mainCamera;
    Ref<PinchZoom> _pinch;
    Ref<Node> _firstCamera;
    // The area that the view's corners stay in when fully zoomed in.
    Box _minBounds;
    Vec3 _audioOffset{0};
    Vec3 _targetPosition{0};
    float _targetSize = 0;
    float _cameraPreSize = 0;
    // The share of the remaining way that a frame covers; it grows as a glide goes on.
    float _timer = 0;
    bool _isFocus = false;
    Ref<Node> _followTarget;

    // The first-person camera's own glide.
    Vec3 _eyesTarget{0};
    Quat _targetRotation = kNoRotation;
    float _eyesTimer = 0;
    float _rotateTimer = 0;
};

}  // namespace marrowfen
