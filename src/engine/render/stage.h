// Watches the active mesh renderers from picture to picture, and hands each to the scenery or to
// the movers. Nothing has to tell it of a change. Part of the Renderer.
#pragma once

#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/movers.h"
#include "engine/render/scenery.h"
#include "engine/scene/ref.h"

namespace marrowfen {

class MeshRenderer;
class Node;
class Poser;

class Stage {
public:
    void Gather(const View& view, Scenery& scenery, Movers& movers);

private:
    // What a renderer's mesh, bones and poser were found from.
    struct Setup {
        Ref<MeshRenderer> renderer;
        Asset<Model> model;
        Asset<Material> material;
        int outfitSwitches = 0;
        const Node* parent = nullptr;

        bool operator==(const Setup&) const = default;
    };

    struct Actor {
        Setup setup;
        // Null when its content is faulty.
        const Mesh* mesh = nullptr;
        // The node of each part.
        std::vector<Ref<Node>> bones;
        Poser* poser = nullptr;
        Ref<Node> poserNode;
        float reach = 0;
        bool alwaysMoves = false;
        uint32_t placement = 0;
        // Having moved, it stays out of the scenery until this time.
        double restlessUntil = 0;
        std::optional<Scenery::Ticket> ticket;
        uint64_t lastPicture = 0;
    };

    static void SetUp(Actor& actor, Setup setup);
    static void Withdraw(Actor& actor, Scenery& scenery);
    // Keeps its place in the scenery up to date; false when it does not belong there.
    static bool Settle(Actor& actor, Scenery& scenery);
    void AddMover(const Actor& actor, const View& view, Movers& movers);

    std::unordered_map<const MeshRenderer*, Actor> _actors;
    std::unordered_set<const Poser*> _posed;
    uint64_t _picture = 0;
};

}  // namespace marrowfen
