/*
 * Creates and parents the nodes that the singleton templates put their managers on.
 */
#include "core/mono_singleton.h"

#include "engine/base/type_name.h"

namespace marrowfen::detail {

Node& CreateManagerNode(const std::type_info& type) {
    const std::string name = TypeName(type);
    // "a::B" gives "B"; with no colon, rfind's npos plus one wraps to 0 and keeps the whole name.
    return Node::Create(name.substr(name.rfind(':') + 1));
}

void PlaceUnderBootObj(Node& node) {
    constexpr const char* kName = "BootObj";
    Node* boot = Shared<Scenes>().Find(kName);
    if (!boot) {
        boot = &Node::Create(kName);
    }
    boot->KeepAcrossLoads();
    node.SetParent(boot);
}

}  // namespace marrowfen::detail
