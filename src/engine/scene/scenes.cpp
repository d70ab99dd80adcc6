/*
 * Keeps loaded scenes as holder nodes under one nameless top node. A queued load takes two passes
 * of AdvanceLoads, one to read its description and a later one to build it, while LoadNow does
 * both in one call. Both ways end in Activate.
 */
#include "engine/scene/scenes.h"

#include "engine/base/failure.h"
#include "engine/content/resources.h"
#include "engine/content/tree_builder.h"

namespace marrowfen {
namespace {

std::string ScenePath(int index) {
    return fmt::format("Scenes/{}", index);
}

}  // namespace

Scenes::Scenes() : _top(new Node("")) {
    _top->_isSceneHolder = true;
    AddHolder();
    // An empty scene, for nodes made before any is loaded.
    AddHolder();
}

std::shared_ptr<SceneLoad> Scenes::Load(int index, LoadMode mode, Activation activation) {
    auto load = std::make_shared<SceneLoad>();
    load->_index = index;
    load->_mode = mode;
    load->_activation = activation;
    return _loads.emplace_back(std::move(load));
}

void Scenes::LoadNow(int index, LoadMode mode) {
    // The read is done before Activate starts, so one that throws leaves the loaded scenes alone.
    Activate(index, Read(index), mode);
}

std::vector<Node*> Scenes::Roots() const {
    std::vector<Node*> roots;
    for (const Node* holder : _top->Children()) {
        const std::vector<Node*> held = holder->Children();
        roots.insert(roots.end(), held.begin(), held.end());
    }
    return roots;
}

Json Scenes::Read(int index) {
    return Resources::Read(ScenePath(index));
}

void Scenes::Activate(int index, const Json& description, LoadMode mode) {
    // Listed before the new holder joins, so the loop cannot reach it. Starting at 1 spares the
    // kept nodes: of kept, A and B, a Single load destroys A and B.
    const std::vector<Node*> before = _top->Children();
    Node& holder = AddHolder();
    if (mode == LoadMode::Single) {
        for (size_t i = 1; i < before.size(); ++i) {
            before[i]->DestroyNow();
        }
    }
    TreeBuilder::Build(holder, description, ScenePath(index));
}

void Scenes::AdvanceLoads() {
    if (_loads.empty()) {
        return;
    }
    // The queue is emptied first, so a load queued during a step waits for the next call.
    for (const auto& load : std::exchange(_loads, {})) {
        // A load whose step fails is dropped; a held one is queued again.
        if (Guarded("a scene load", [&] { Advance(*load); }) && load->_progress < 1) {
            _loads.push_back(load);
        }
    }
}

void Scenes::Advance(SceneLoad& load) {
    if (!load._description) {
        load._description = Read(load._index);
        load._progress = SceneLoad::kReadProgress;
    } else if (load._activation == Activation::Free) {
        Activate(load._index, *load._description, load._mode);
        load._description.reset();
        load._progress = 1;
    }
}

// The scenes go before the kept nodes, as they do while the game runs.
void Scenes::DestroyEverything() {
    // Listed afresh each time, since destroying one root may change the rest.
    for (std::vector<Node*> roots = Roots(); !roots.empty(); roots = Roots()) {
        roots.back()->DestroyNow();
    }
}

Node& Scenes::AddHolder() {
    Node& holder = Node::Create("", _top.get());
    holder._isSceneHolder = true;
    return holder;
}

}  // namespace marrowfen
