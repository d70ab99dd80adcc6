/*
 * Shows an item at its level and hands its points to the characters that use it. ChangeModel finds
 * the model among the child nodes, swaps it when its name does not fit the level, and leaves it in
 * _model, on which effects, animation and the drawer's preview all work. Points are chosen by kind
 * of character, and a point's identifier leads to its row in the configuration, where the actions
 * and props come from. ChangeModel must have run before the preview, which needs a model even at
 * level 0.
 */
#include "world/campus/item.h"

#include <algorithm>
#include <cctype>

#include "data/config/game_config_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text_util.h"
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/nav/walk_shapes.h"
#include "engine/render/mesh_renderer.h"
#include "presentation/effect_manager.h"
#include "world/campus/room.h"

namespace marrowfen {
namespace {

constexpr ParameterId Working = "isWorking";
constexpr int kFallbackAction = 1;

// Painted shadows and pools of light would turn into green slabs in the preview.
bool IsLighting(const MeshRenderer& renderer) {
    // A copy, since it is lowercased in place. The lambda takes unsigned char because tolower is
    // undefined for negative values, which a plain char can hold.
    std::string name = renderer.SharedMaterial()->Name();
    std::ranges::transform(name, name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.starts_with("shadow") || name.starts_with("light");
}

}  // namespace

void Item::ItemPoint::Describe(Fields<ItemPoint>& fields) {
    fields.Field("roleId", &ItemPoint::roleId)
        .Field("walkPoint", &ItemPoint::walkPoint)
        .Field("actPoint", &ItemPoint::actPoint);
}

void Item::Describe(Fields<Item>& fields) {
    fields.Inherit<WaitingLine>()
        .Field("id", &Item::id)
        .Field("index", &Item::_index)
        .Field("Lv", &Item::Lv)
        .Field("points", &Item::points)
        .Field("FocusTransform", &Item::FocusTransform);
}
MARROWFEN_COMPONENT(Item);

void Item::OnCreate() {
    WaitingLine::OnCreate();
    if (!FocusTransform) {
        FocusTransform = &GetNode();
    }
}

// The room is searched for on first use and then remembered, hence the mutable field. An item
// outside any room is a fatal setup error.
Room& Item::Parent() const {
    if (!_parent) {
        _parent = GetNode().TryGetInParents<Room>();
    }
    if (!_parent) {
        Fail("没找到父类房间{} : {}", EnumName(id), _index);
    }
    return *_parent;
}

// An index set in the scene wins. Otherwise the position is searched for in the room's list; an
// item missing from that list gets the list's size, one past the last valid index.
int Item::index() const {
    if (_index >= 0) {
        return _index;
    }
    const auto& items = Parent().items;
    return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

const ItemConfig& Item::Row() const {
    return GameConfigManager::instance().ItemConfig().at(id);
}

bool Item::IsLectern() const {
    return EnumName(id).starts_with("JiangTai");
}

bool Item::IsDesk() const {
    return EnumName(id).starts_with("KeZhuo");
}

// The model's name is the configured prefix plus the level: with prefix "Bed" and level 3, a child
// called "Bed1" is replaced by "Bed3". At level 0 the children are hidden, but the model is still
// noted, so that the preview can show it.
void Item::ChangeModel(int lv) {
    const std::string& prefix = Row().fileName;
    Lv = lv;
    if (lv > 0) {
        ShowChildren(prefix);
        const std::string target = prefix + std::to_string(lv);
        if (!_model || _model->Name() != target) {
            CreateNewModel(target);
        }
        if (!_model) {
            Log::Info("===");
        }
    } else {
        HideChildren(prefix);
    }
    // Showing the model may bring its effects along, so those with no reason to run are switched
    // off last.
    HideIdleEffects();
}

void Item::HideUnbuilt() {
    Lv = 0;
    // The empty prefix matches no model, so _model stays as it was.
    HideChildren("");
}

Node* Item::FX() const {
    return _model ? _model->Find("FX") : nullptr;
}

Node* Item::FX2() const {
    return _model ? _model->Find("FX2") : nullptr;
}

Node& Item::FX3() const {
    Node* anchor = _model ? _model->Find("FX3") : nullptr;
    // FocusTransform is a sure fallback, since OnCreate points it at the item's own node when the
    // scene leaves it empty.
    return anchor ? *anchor : *FocusTransform;
}

void Item::SetChildrenShown(std::string_view prefix, bool shown) {
    for (Node* child : GetNode().Children()) {
        // Every name starts with an empty string, so without the first test HideUnbuilt would make
        // the last child the model.
        if (!prefix.empty() && child->Name().starts_with(prefix)) {
            _model = child;
        }
        child->SetActive(shown);
    }
    // Not left to the nodes: a previewed model is shown, yet stands in nobody's way.
    for (WalkCut* cut : GetNode().AllInChildren<WalkCut>()) {
        cut->SetEnabled(shown);
    }
}

void Item::CreateNewModel(const std::string& targetName) {
    const std::string path = fmt::format("Prefabs/Items/{0}/{1}", ToInt(id), targetName);
    const Asset<Template> next = Resources::TryLoad<Template>(path);
    if (!next) {
        Log::Warning("路径没有找到对应预制体:{}", path);
        // The old model stays in place when there is no template for the level, though Lv has
        // already changed.
        return;
    }
    Node& model = next->Instantiate(&GetNode());
    model.SetName(targetName);
    if (_model) {
        // The new model takes over the old one's placement, which must be read before the old one
        // is destroyed.
        model.SetLocalPosition(_model->LocalPosition());
        model.SetLocalRotation(_model->LocalRotation());
        // It has to go at once: its name shares the prefix, and SetChildrenShown could otherwise
        // take it for the model.
        _model->DestroyNow();
    }
    _model = &model;
    // The new model knows nothing of the item's state, so its effect and animator are set to
    // match.
    SetWorking(IsWorking);
}

void Item::HideIdleEffects() const {
    if (Node* fx = FX(); fx && !IsWorking) {
        fx->SetActive(false);
    }
    if (Node* fx2 = FX2(); fx2 && Parent().RoleNum == 0) {
        fx2->SetActive(false);
    }
}

void Item::SetWorking(bool working) {
    IsWorking = working;
    if (Node* fx = FX()) {
        fx->SetActive(working);
    }
    if (auto* animator = _model ? _model->TryGetInChildren<Animator>() : nullptr) {
        animator->SetBool(Working, working);
    }
}

// A customer counts as XueSheng. The fallback to EveryOne depends on whether the item has a point
// of the kind, not on whether one is free: when all XueSheng points are taken, a student gets
// none, even if an EveryOne point is free.
RoleID Item::PointKindFor(RoleID kind) const {
    const RoleID own = kind == RoleID::Customer ? RoleID::XueSheng : kind;
    return std::ranges::count(points, own, &ItemPoint::roleId) > 0 ? own : RoleID::EveryOne;
}

Item::ItemPoint* Item::GetNoUsingPoint(RoleID kind) {
    const RoleID wanted = PointKindFor(kind);
    const auto free = std::ranges::find_if(points, [wanted](const ItemPoint& point) {
        return point.roleId == wanted && !point.isUsing;
    });
    // The pointer leads into the points vector and is valid only while that is not resized.
    return free == points.end() ? nullptr : &*free;
}

// The point returned may be in use by another character. Null means that the item has neither a
// point of this kind nor one for everyone.
Item::ItemPoint* Item::GetPoint(RoleID kind) {
    if (ItemPoint* free = GetNoUsingPoint(kind)) {
        return free;
    }
    const auto first = std::ranges::find(points, PointKindFor(kind), &ItemPoint::roleId);
    return first == points.end() ? nullptr : &*first;
}

Item::ItemPoint& Item::PointOf(marrowfen::Uid pointUid) {
    const auto point = std::ranges::find(points, pointUid, &ItemPoint::uid);
    if (point == points.end()) {
        Fail("{} has no point {:#x}", EnumName(id), pointUid);
    }
    return *point;
}

marrowfen::Uid Item::GetPointUid(const Node& actPoint) const {
    const auto point = std::ranges::find_if(
        points, [&actPoint](const ItemPoint& each) { return each.actPoint == &actPoint; });
    return point == points.end() ? Uid : point->uid;
}

const PointConfig& Item::PointRow(const Node& actPoint) const {
    // The rows in the configuration must stand in the order of the point indices held in the
    // identifiers; at() throws when there is no such row.
    return Row().points.at(static_cast<size_t>(Global::GetPointIdx(GetPointUid(actPoint))));
}

const ActionConfig& Item::GetActionConifg(const Node& actPoint) const {
    // Commas separate levels and bars separate alternatives. "4|5,6" gives action 4 or 5 at level
    // 1 and action 6 at level 2, while "4|5" alone serves every level.
    const std::vector<std::string> byLevel = Split(PointRow(actPoint).ActionName, ',');
    // Where there are several parts, Lv must lie between 1 and their number, or at() throws.
    const size_t part = byLevel.size() == 1 ? 0 : static_cast<size_t>(Lv - 1);
    return GetActionConfig(Split(byLevel.at(part), '|'));
}

const ActionConfig& Item::GetActionConfig(const std::vector<std::string>& ids) {
    const std::string& chosen = ids.size() == 1 ? ids.front() : Rng().Pick(ids);
    // Text that is not a number falls back to action 1; a number missing from the table makes at()
    // throw.
    return GameConfigManager::instance().ActionConfig().at(
        TryParse<int>(chosen).value_or(kFallbackAction));
}

const std::string& Item::GetWorkingObj(const Node& actPoint) const {
    return PointRow(actPoint).WorkingObj;
}

const std::string& Item::GetAfterObj(const Node& actPoint) const {
    return PointRow(actPoint).AfterObj;
}

void Item::ShowNextLvEffect() {
    if (!_model) {
        Log::Error("Model为空, name : {}  {}", EnumName(id), index());
        return;
    }
    EffectManager& effects = EffectManager::GetInstance();
    // Only the model node is switched on. The item's walk cuts stay as they were, so an unbought
    // item blocks no path while it is previewed.
    _model->SetActive(true);
    for (MeshRenderer* renderer : _model->AllInChildren<MeshRenderer>()) {
        if (Lv > 0) {
            effects.Blink(*renderer);
        } else if (IsLighting(*renderer)) {
            renderer->GetNode().SetActive(false);
        } else {
            effects.Green(*renderer);
        }
    }
}

// Undoes the preview according to the present level, so the level must be the same as when the
// preview was shown, or the wrong effect is stopped.
void Item::HideNextLvEffect() {
    if (!_model) {
        return;
    }
    EffectManager& effects = EffectManager::GetInstance();
    for (MeshRenderer* renderer : _model->AllInChildren<MeshRenderer>()) {
        if (Lv > 0) {
            effects.StopBlink(*renderer);
        } else if (IsLighting(*renderer)) {
            renderer->GetNode().SetActive(true);
        } else {
            effects.StopGreen(*renderer);
        }
    }
    // An unbought item disappears again with its preview; a bought one stays.
    _model->SetActive(Lv > 0);
}

}  // namespace marrowfen
