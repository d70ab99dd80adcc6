/*
 * Puts rubbish on a spot and takes it away, with the scene tree as the record: a spot is occupied
 * while its node has a child.
 */
#include "world/campus/rubbish_point.h"

#include "engine/content/fields.h"
#include "engine/content/template.h"

namespace marrowfen {

void RubbishPoint::Describe(Fields<RubbishPoint>& fields) {
    fields.Field("buildingID", &RubbishPoint::buildingID)
        .Field("id", &RubbishPoint::id)
        .Field("roomIndex", &RubbishPoint::roomIndex);
}
MARROWFEN_COMPONENT(RubbishPoint);

std::string RubbishPoint::IdOf(int roomIndex, int number) {
    return fmt::format("{}_{}", roomIndex, number);
}

bool RubbishPoint::IsHad() const {
    return GetNode().ChildCount() > 0;
}

int RubbishPoint::Number() const {
    // Reordering the sibling spots changes this number, and with it the id that PointId gives.
    return GetNode().SiblingIndex();
}

void RubbishPoint::Drop(int kind) {
    Instantiate(fmt::format("Prefabs/RubbishObjs/Obj_{0}", kind), &GetNode());
    // One number picks the prefab and is kept: kind 3 loads Obj_3.
    typeIndex = kind;
}

void RubbishPoint::Sweep() {
    for (Node* piece : GetNode().Children()) {
        piece->Destroy();
    }
}

}  // namespace marrowfen
