// Shows the labels that float over the campus, asked for through OnShowObjUI. It lies at the back
// of the master canvas, and keeps a pool of labels of each kind for as long as that lives.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "core/events/ui_f_event_auto_release.h"
#include "engine/base/geometry.h"
#include "engine/content/template.h"
#include "presentation/labels/floating_label.h"

namespace marrowfen {

class ObjectUIPanel final : public UIFEventAutoRelease {
public:
    static void Describe(Fields<ObjectUIPanel>& fields);

    // Takes every label down.
    void ResetUI();

private:
    using Type = UIConst::ObjectUIType;

    struct FollowStruct {
        Ref<const Node> followTrans;
        Ref<FloatingLabel> label;
        Ref<Rect> UIRectTrans;
        double shownAt;
        float duration;
    };

    struct Kind {
        Asset<Template> prefab;
        // Inactive, the longest unused first.
        std::deque<Ref<FloatingLabel>> pool;
        // In the order they were shown. Those out of sight are inactive too.
        std::vector<FollowStruct> shown;
        // Where those in sight stand.
        std::vector<Vec2> taken;
    };

    // How this frame's camera puts the world on the panel.
    struct Projection {
        Mat4 worldToClip;
        Vec2 halfSize;
        float viewSize;
        float labelScale;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnShowObjUI(const Node& followTrans, const ObjUIParameter& para);
    void OnMoveCamera();

    void SetTemplates(const std::vector<Asset<Template>>& templates);
    Routine Init();
    Kind& KindOf(Type type) { return _kinds.at(static_cast<size_t>(type) - 1); }
    FloatingLabel& MakeLabel(Kind& kind);
    FloatingLabel& TakeLabel(Kind& kind);
    template <class Test>
    static void RemoveObjUI(Kind& kind, Test test);
    static bool IsHaveUIShowingAboutFollow(const Kind& kind, const Node& followTrans);
    int GetDialogCountsByType(int roomType);
    bool MakesWay(const Kind& kind, const Node& followTrans);
    static bool IsCrowded(const Kind& kind, Vec2 point, Vec2 footprint);
    std::optional<Projection> Project();
    void SetUIFollowObj(Kind& kind, const FollowStruct& entry, const Projection& projection);
    void FollowAll();

    // Labels of each kind made in advance.
    int InitCirleNum = 10;
    std::array<Kind, static_cast<size_t>(Type::DialogBubble)> _kinds;
    bool _hasCameraMoved = false;
};

}  // namespace marrowfen
