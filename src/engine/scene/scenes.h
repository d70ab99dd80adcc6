// The loaded scenes of a runtime, reached as Shared<Scenes>(). Scene N is the resource "Scenes/N",
// a node description whose children are the scene's roots.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/node.h"

namespace marrowfen {

// Whether a new scene replaces the loaded ones or joins them.
enum class LoadMode { Single, Additive };
enum class Activation { Free, Held };

// One running load. It is read in one frame and activated at the start of a later one.
class SceneLoad {
public:
    static constexpr float kReadProgress = 0.9F;

    // 0, then kReadProgress once the scene is read, then 1 once it is active.
    float Progress() const { return _progress; }
    void ReleaseActivation() { _activation = Activation::Free; }

private:
    friend class Scenes;

    int _index = 0;
    LoadMode _mode = LoadMode::Single;
    Activation _activation = Activation::Free;
    float _progress = 0;
    std::optional<Json> _description;
};

class Scenes {
public:
    Scenes();

    std::shared_ptr<SceneLoad> Load(int index, LoadMode mode, Activation activation);
    // Reads and activates the scene before it returns; fails when it cannot.
    void LoadNow(int index, LoadMode mode = LoadMode::Single);

    // Searches of every loaded scene and the kept nodes; the first two pass over inactive nodes.
    Node* Find(std::string_view name) const { return _top->FindDescendant(name, Inactive::Skip); }

    template <class T>
    T* FindComponent() const {
        return _top->TryGetInChildren<T>(Inactive::Skip);
    }

    template <class T>
    std::vector<T*> All(Inactive inactive) const {
        return _top->AllInChildren<T>(inactive);
    }

    std::vector<Node*> Roots() const;

private:
    friend class Node;
    friend class Runtime;

    static Json Read(int index);
    void Activate(int index, const Json& description, LoadMode mode);
    void AdvanceLoads();
    void Advance(SceneLoad& load);
    void DestroyEverything();
    Node& AddHolder();
    Node& KeptHolder() const { return _top->Child(0); }
    Node& CurrentHolder() const { return _top->Child(_top->ChildCount() - 1); }

    // Its children hold the kept nodes and then each scene's roots.
    std::unique_ptr<Node> _top;
    std::vector<std::shared_ptr<SceneLoad>> _loads;
};

}  // namespace marrowfen
