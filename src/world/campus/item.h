// One furnishing of a room. It stands in the scene from the start and is hidden at level 0; each
// higher level has its own model. Characters use it through its points.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/constants/ids.h"
#include "core/constants/item_id.h"
#include "core/world_uid.h"
#include "world/campus/waiting_line.h"

namespace marrowfen {

class Room;
struct ActionConfig;
struct ItemConfig;
struct PointConfig;

class Item : public WaitingLine {
public:
    // A place for one kind of character.
    struct ItemPoint {
        static void Describe(Fields<ItemPoint>& fields);

        marrowfen::Uid uid = 0;
        RoleID roleId = RoleID::EveryOne;
        // Where the character walks to, and where it then stands, sits or lies.
        Ref<Node> walkPoint;
        Ref<Node> actPoint;
        // From when a character sets out for it until it leaves.
        bool isUsing = false;
    };

    static void Describe(Fields<Item>& fields);

    Room& Parent() const;
    // Its position in its room.
    int index() const;
    const ItemConfig& Row() const;
    bool IsLectern() const;
    bool IsDesk() const;

    void ChangeModel(int lv);
    // Hides an item whose room or building is not built.
    void HideUnbuilt();
    Node* Model() const { return _model.Get(); }
    // The model's part that shows while the item works; the one that shows while its room has
    // visitors; and where the level-up smoke appears.
    Node* FX() const;
    Node* FX2() const;
    Node& FX3() const;

    // A visitor takes a student's points; a kind with no point of its own takes everyone's.
    ItemPoint* GetNoUsingPoint(RoleID kind);
    bool IsHaveNoUsingPoint(RoleID kind) { return GetNoUsingPoint(kind) != nullptr; }
    // A free point if there is one, else the kind's first.
    ItemPoint* GetPoint(RoleID kind);
    ItemPoint& PointOf(marrowfen::Uid pointUid);
    void StartUsePoint(marrowfen::Uid pointUid) { PointOf(pointUid).isUsing = true; }
    void EndUsePoint(marrowfen::Uid pointUid) { PointOf(pointUid).isUsing = false; }
    // The item's own identifier when the node is no point's.
    marrowfen::Uid GetPointUid(const Node& actPoint) const;

    // The action at a point for the item's level, drawn at random where there is a choice.
    const ActionConfig& GetActionConifg(const Node& actPoint) const;
    static const ActionConfig& GetActionConfig(const std::vector<std::string>& ids);
    // The props held while acting at a point, and afterwards.
    const std::string& GetWorkingObj(const Node& actPoint) const;
    const std::string& GetAfterObj(const Node& actPoint) const;

    // The drawer's preview: a bought item pulses, an unbought one shows in green.
    void ShowNextLvEffect();
    void HideNextLvEffect();
    void StartItemWork() { SetWorking(true); }
    void EndItemWork() { SetWorking(false); }

    Ref<Node> FocusTransform;
    marrowfen::Uid Uid = 0;
    // 0 while it is not bought, or its room not built.
    int Lv = 0;
    ItemID id = ItemID::None;
    std::vector<ItemPoint> points;
    bool IsWorking = false;

private:
    void OnCreate() override;

    void ShowChildren(std::string_view prefix) { SetChildrenShown(prefix, true); }
    void HideChildren(std::string_view prefix) { SetChildrenShown(prefix, false); }
    void SetChildrenShown(std::string_view prefix, bool shown);
    void CreateNewModel(const std::string& targetName);
    void HideIdleEffects() const;
    void SetWorking(bool working);
    RoleID PointKindFor(RoleID kind) const;
    const PointConfig& PointRow(const Node& actPoint) const;

    int _index = -1;
    Ref<Node> _model;
    mutable Ref<Room> _parent;
};

}  // namespace marrowfen
