/*
 * Sorts active mesh renderers into still scenery and movers, once for each picture. An actor
 * remembers what was found for its renderer, and is set up again when the setup differs. Settle
 * tries the scenery first, and what it turns down goes to AddMover. A ticket is the one way to get
 * a member out of the scenery, so Withdraw must run before an actor is reset or erased.
 */
#include "engine/render/stage.h"

#include <algorithm>

#include "engine/render/drawables.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/poser.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

constexpr double kSecondsToSettle = 1;
// How far a pose may carry a piece from where it last was.
constexpr float kPoseReach = 5;

}  // namespace

void Stage::Gather(const View& view, Scenery& scenery, Movers& movers) {
    ++_picture;
    _posed.clear();
    Shared<Drawables<MeshRenderer>>().ForEachActive([&](MeshRenderer& renderer) {
        Actor& actor = _actors[&renderer];
        actor.lastPicture = _picture;
        Setup setup{&renderer, renderer.GetModel(), renderer.SharedMaterial(),
                    renderer.SharedMaterial()->OutfitSwitches(), renderer.GetNode().Parent()};
        if (setup != actor.setup) {
            Withdraw(actor, scenery);
            SetUp(actor, std::move(setup));
        }
        if (actor.mesh && !Settle(actor, scenery)) {
            AddMover(actor, view, movers);
        }
    });
    // Whatever was not stamped with this picture's number is no longer active, and leaves the
    // scenery with its actor.
    for (auto entry = _actors.begin(); entry != _actors.end();) {
        if (entry->second.lastPicture == _picture) {
            ++entry;
        } else {
            Withdraw(entry->second, scenery);
            entry = _actors.erase(entry);
        }
    }
}

void Stage::SetUp(Actor& actor, Setup setup) {
    // Everything else falls back to its default, but without `lastPicture` Gather would erase the
    // actor in this same picture.
    actor = {.setup = std::move(setup), .lastPicture = actor.lastPicture};
    const MeshRenderer& renderer = *actor.setup.renderer;
    if (!renderer.GetModel()) {
        return;
    }
    Node& node = renderer.GetNode();
    const Mesh& mesh = renderer.GetModel()->MeshIn(renderer.SharedMaterial()->GetOutfit());
    actor.poser = node.TryGetInParents<Poser>();
    actor.poserNode = actor.poser ? &dynamic_cast<Component&>(*actor.poser).GetNode() : nullptr;
    // Blobs are drawn by the movers alone, so a renderer with one can never settle.
    actor.alwaysMoves = actor.poser || renderer.IsMoving() || renderer.Blob() != Vec2(0);
    for (const Mesh::Part& part : mesh.parts) {
        Node* bone = part.bone.empty() ? &node : renderer.Skeleton().FindDescendant(part.bone);
        if (!bone) {
            Fail("there is no bone \"{}\"", part.bone);
        }
        actor.bones.emplace_back(bone);
        // Settle watches the placement of `node` only, and would miss a bone that moves by itself.
        actor.alwaysMoves |= bone != &node;
    }
    const Box bounds = mesh.Bounds();
    // The farthest that a corner can be from the node's origin: bounds from (-1, 0, -1) to (1, 2,
    // 1) give the length of (1, 2, 1), about 2.45, and so a reach of 7.45.
    actor.reach = glm::length(glm::max(-bounds.min, bounds.max)) + kPoseReach;
    actor.placement = node.PlacementVersion();
    // Set last, so that after a Fail it stays null and Gather passes over the actor until its
    // setup changes.
    actor.mesh = &mesh;
}

void Stage::Withdraw(Actor& actor, Scenery& scenery) {
    if (actor.ticket) {
        scenery.Remove(*actor.ticket);
        actor.ticket.reset();
    }
}

bool Stage::Settle(Actor& actor, Scenery& scenery) {
    if (actor.alwaysMoves) {
        return false;
    }
    const MeshRenderer& renderer = *actor.setup.renderer;
    const Node& node = renderer.GetNode();
    // A chunk holds the matrix it was given, so any move takes the member out. Each further move
    // puts off its return: moved at 10 and again at 10.5, it may settle from 11.5.
    if (std::exchange(actor.placement, node.PlacementVersion()) != node.PlacementVersion()) {
        Withdraw(actor, scenery);
        actor.restlessUntil = Time::RealNow() + kSecondsToSettle;
    }
    if (!actor.ticket && Time::RealNow() >= actor.restlessUntil) {
        actor.ticket =
            scenery.Add({actor.setup.model, actor.mesh, node.WorldMatrix(), renderer.CastsShadow()},
                        actor.setup.material);
    }
    return actor.ticket.has_value();
}

void Stage::AddMover(const Actor& actor, const View& view, Movers& movers) {
    const MeshRenderer& renderer = *actor.setup.renderer;
    const Node& node = renderer.GetNode();
    const Vec3 breadth(2 * actor.reach * std::max(glm::length(Vec3(node.WorldMatrix()[1])), 1.0F));
    // A rough test, made before the pose is applied so that what is far out of view costs no
    // posing. The exact test for each part has to wait, as the pose moves the bones.
    if (!view.MayShow(Box::Around(node.Position(), breadth)) &&
        !(actor.poserNode && view.MayShow(Box::Around(actor.poserNode->Position(), breadth)))) {
        return;
    }
    // Several renderers may share a poser; the first one in view applies the pose for them all.
    if (actor.poserNode && _posed.insert(actor.poser).second) {
        actor.poser->ApplyPose();
    }
    const Shading shading = actor.setup.material->GetShading();
    for (size_t i = 0; i < actor.bones.size(); ++i) {
        const Mesh::Part& part = actor.mesh->parts[i];
        const Mat4& matrix = actor.bones[i]->WorldMatrix();
        if (view.MayShow(part.bounds.Transformed(matrix))) {
            movers.Add(part, matrix, shading);
        }
    }
    if (renderer.Blob() != Vec2(0)) {
        movers.AddBlob(node.WorldMatrix(), renderer.Blob());
    }
}

}  // namespace marrowfen
