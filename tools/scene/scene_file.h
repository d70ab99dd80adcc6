// A baked scene opened for editing. Its nodes are real, but their components stay descriptions, so
// nothing of the game runs and whatever is not edited is written back as it was.
#pragma once

#include <string_view>

#include "engine/base/json.h"
#include "engine/scene/node.h"

namespace marrowfen {

class SceneFile {
public:
    explicit SceneFile(const Json& description);

    // The node above the scene's roots.
    Node& Top() const { return *_top; }
    // By its path from the top; null when there is none.
    Node* Find(std::string_view path) const { return _top->Find(path); }
    Json ToJson() const;

    static Node& AddNode(Node& parent, const Json& description);
    // The description of the node's component of that type; null when it has none.
    static const Json* ComponentOf(const Node& node, std::string_view type);

private:
    Ref<Node> _top;
};

}  // namespace marrowfen
