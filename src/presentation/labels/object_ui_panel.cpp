/*
 * Answers requests for floating labels by taking one from a pool, handing it the request and
 * keeping it over the followed node until it is over. Each kind has its own pool, its list of
 * shown labels and the points they occupy. Positions are worked out again after a camera notice,
 * or in OnFrame if none came since the last one. A label that is out of sight, crowded out or
 * giving way is only made inactive: it stays in the list, ages on and may come back.
 */
#include "presentation/labels/object_ui_panel.h"

#include <algorithm>

#include "core/constants/config.h"
#include "core/events/event_manager.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_time.h"
#include "engine/widgets/rect.h"
#include "presentation/labels/bubble_label.h"

namespace marrowfen {
namespace {

constexpr int kMostBubblesOutdoors = 4;
constexpr int kMostBubblesInRoomType = 2;
// Layout units by which an anchor may lie off the screen while its label still shows.
constexpr float kMargin = 160;
// Labels grow and shrink with the people, so as not to bury them; these are camera sizes.
constexpr float kFullSizeZoom = 26;
constexpr float kLargestAtZoom = 20;
// Through a student's eyes, labels further off than this would only pile up on the horizon.
constexpr float kFarthestInPerspective = 30;

}  // namespace

void ObjectUIPanel::Describe(Fields<ObjectUIPanel>& fields) {
    fields.Field("InitCirleNum", &ObjectUIPanel::InitCirleNum);
    fields.Field("templates", &ObjectUIPanel::SetTemplates);
}
MARROWFEN_COMPONENT(ObjectUIPanel);

void ObjectUIPanel::SetTemplates(const std::vector<Asset<Template>>& templates) {
    // The templates must come in the order of the label types, since KindOf finds type 1 at index
    // 0. A list that is too short makes at() throw.
    for (size_t i = 0; i < _kinds.size(); ++i) {
        _kinds.at(i).prefab = templates.at(i);
    }
}

void ObjectUIPanel::OnCreate() {
    AutoRelease(EventManager::OnShowObjUI().Subscribe(this, &ObjectUIPanel::OnShowObjUI));
    AutoRelease(EventManager::OnMoveCamera().Subscribe(this, &ObjectUIPanel::OnMoveCamera));
    AutoRelease(EventManager::OnResetUI().Subscribe(this, &ObjectUIPanel::ResetUI));
}

void ObjectUIPanel::OnFirstFrame() {
    Start(Init());
}

Routine ObjectUIPanel::Init() {
    for (int round = 0; round < InitCirleNum; ++round) {
        for (Kind& kind : _kinds) {
            kind.pool.emplace_back(&MakeLabel(kind));
            // One label a frame spreads the cost of filling the pools. A request that comes before
            // they are full is still served, because TakeLabel makes a label when the pool is
            // empty.
            co_await NextFrame();
        }
    }
}

FloatingLabel& ObjectUIPanel::MakeLabel(Kind& kind) {
    Node& node = kind.prefab->Instantiate(&GetNode());
    node.SetActive(false);
    // Other kinds go to the front of the children, so the speech bubbles stay behind them in
    // sibling order, at the end of the list.
    if (&kind != &KindOf(Type::DialogBubble)) {
        node.SetSiblingIndex(0);
    }
    return node.Get<FloatingLabel>();
}

FloatingLabel& ObjectUIPanel::TakeLabel(Kind& kind) {
    if (kind.pool.empty()) {
        return MakeLabel(kind);
    }
    FloatingLabel& label = *kind.pool.front();
    kind.pool.pop_front();
    return label;
}

template <class Test>
void ObjectUIPanel::RemoveObjUI(Kind& kind, Test test) {
    // The test has side effects, which works because erase_if calls it exactly once for each
    // entry. It also keeps the order of the rest, and the crowding rule needs the oldest first.
    std::erase_if(kind.shown, [&](const FollowStruct& entry) {
        if (!test(entry)) {
            return false;
        }
        entry.label->GetNode().SetActive(false);
        kind.pool.push_back(entry.label);
        // SetUIFollowObj puts the same point on the label and in this list. Freeing it here lets a
        // label asked for before the next full pass stand there.
        std::erase(kind.taken, entry.UIRectTrans->AnchoredPosition());
        return true;
    });
}

void ObjectUIPanel::ResetUI() {
    for (Kind& kind : _kinds) {
        RemoveObjUI(kind, [](const FollowStruct&) { return true; });
    }
}

bool ObjectUIPanel::IsHaveUIShowingAboutFollow(const Kind& kind, const Node& followTrans) {
    return std::ranges::any_of(
        kind.shown, [&](const FollowStruct& entry) { return entry.followTrans == &followTrans; });
}

int ObjectUIPanel::GetDialogCountsByType(int roomType) {
    return static_cast<int>(
        std::ranges::count_if(KindOf(Type::DialogBubble).shown, [=](const FollowStruct& entry) {
            return dynamic_cast<BubbleLabel&>(*entry.label).SpokenIn() == roomType;
        }));
}

void ObjectUIPanel::OnShowObjUI(const Node& followTrans, const ObjUIParameter& para) {
    Kind& kind = KindOf(para.UIType);
    if (para.UIType == Type::DialogBubble) {
        const int roomType = para.As<DialogBubbleParameter>().roomType;
        const bool isOutdoors = roomType == DialogBubbleParameter::kOutdoors;
        // With four bubbles already up outdoors, a fifth request is dropped. Bubbles that are
        // listed but out of sight count too.
        if (GetDialogCountsByType(roomType) >=
            (isOutdoors ? kMostBubblesOutdoors : kMostBubblesInRoomType)) {
            return;
        }
    }
    if (IsHaveUIShowingAboutFollow(kind, followTrans)) {
        // A face or a bubble already over this node stays and the new request is dropped; for the
        // other kinds the new label replaces the old one.
        if (para.UIType == Type::Expression || para.UIType == Type::DialogBubble) {
            return;
        }
        RemoveObjUI(kind,
                    [&](const FollowStruct& entry) { return entry.followTrans == &followTrans; });
    }
    FloatingLabel& label = TakeLabel(kind);
    label.SetAni(para);
    kind.shown.push_back(
        {&followTrans, &label, &label.GetNode().Get<Rect>(), Time::Now(), para.Duration});
    // Placing the label now lets it appear without waiting for the next pass. With no camera it
    // stays inactive until a pass finds one.
    if (const std::optional<Projection> projection = Project()) {
        SetUIFollowObj(kind, kind.shown.back(), *projection);
    }
}

void ObjectUIPanel::OnFrame() {
    for (Kind& kind : _kinds) {
        RemoveObjUI(kind, [now = Time::Now()](const FollowStruct& entry) {
            // An empty reference to the followed node ends the label whatever its age.
            return !entry.followTrans ||
                   entry.label->IsOver(static_cast<float>(now - entry.shownAt), entry.duration);
        });
    }
    // The camera's notice does this too, and later in the frame; it usually comes in every one.
    if (!std::exchange(_hasCameraMoved, false)) {
        FollowAll();
    }
}

void ObjectUIPanel::OnMoveCamera() {
    _hasCameraMoved = true;
    FollowAll();
}

void ObjectUIPanel::FollowAll() {
    const std::optional<Projection> projection = Project();
    for (Kind& kind : _kinds) {
        // Each pass claims the places afresh. Left in the list, a label's own last point would
        // make it count as crowded.
        kind.taken.clear();
        for (const FollowStruct& entry : kind.shown) {
            if (projection && entry.followTrans) {
                SetUIFollowObj(kind, entry, *projection);
            }
        }
    }
}

std::optional<ObjectUIPanel::Projection> ObjectUIPanel::Project() {
    const Camera* camera = Camera::Shown();
    if (!camera) {
        return std::nullopt;
    }
    const View view = camera->GetView();
    // At a half height of 26 the scale is 1, at 52 it is 0.5, and from 20 downwards it stays at
    // 1.3.
    const float scale = kFullSizeZoom / std::max(view.halfHeight, kLargestAtZoom);
    return Projection{view.worldToClip, GetNode().Get<Rect>().Size() / 2.0F, view.halfHeight,
                      scale};
}

// A face gives way to any other label over the same head.
bool ObjectUIPanel::MakesWay(const Kind& kind, const Node& followTrans) {
    // Any listed label of another kind over this node is enough, even one that is itself out of
    // sight.
    return &kind == &KindOf(Type::Expression) &&
           std::ranges::any_of(_kinds, [&](const Kind& other) {
               return &other != &kind && IsHaveUIShowingAboutFollow(other, followTrans);
           });
}

// In a crowd only the oldest labels show, as many as can be read.
bool ObjectUIPanel::IsCrowded(const Kind& kind, Vec2 point, Vec2 footprint) {
    return std::ranges::any_of(kind.taken, [=](Vec2 other) {
        // The points must be too close on both axes to collide. With a footprint of 100 by 40,
        // offsets of 90 and 30 collide, but 90 and 50 do not.
        return glm::all(glm::lessThan(glm::abs(other - point), footprint));
    });
}

void ObjectUIPanel::SetUIFollowObj(Kind& kind, const FollowStruct& entry,
                                   const Projection& projection) {
    const Node& followed = *entry.followTrans;
    const Vec4 clip = projection.worldToClip * Vec4(followed.Position() + Config::ROLE_OFFSET, 1);
    // Dividing by w gives -1 to 1 across the screen, and half the panel's size turns that into
    // units from its centre. On a panel 1920 wide, 0.5 becomes 480.
    const Vec2 point = Vec2(clip) / clip.w * projection.halfSize;
    // Positive outside the panel: at a half width of 960, a point at 1056 lies 96 beyond the edge
    // and still shows, while one at 1152 does not.
    const Vec2 beyond = glm::abs(point) - projection.halfSize;
    FloatingLabel& label = *entry.label;
    const float scale = std::max(projection.labelScale, label.LeastScale());
    // A w of 0 or less lies at or behind the camera, where the divided point means nothing. An
    // orthographic camera gives a w of 1, so the distance limit acts only in perspective.
    const bool isSeen = clip.w > 0 && clip.w < kFarthestInPerspective &&
                        std::max(beyond.x, beyond.y) < kMargin &&
                        projection.viewSize <= label.WidestView() && !MakesWay(kind, followed) &&
                        !IsCrowded(kind, point, label.Footprint() * scale);
    Node& node = label.GetNode();
    node.SetActive(isSeen);
    // Only a visible label claims a place and is drawn. Its age counts from shownAt, so one that
    // comes back resumes where it would have been by then.
    if (isSeen) {
        entry.UIRectTrans->SetAnchoredPosition(point);
        kind.taken.push_back(point);
        node.SetLocalScale(Vec3(scale));
        label.Show(static_cast<float>(Time::Now() - entry.shownAt));
    }
}

}  // namespace marrowfen
