/*
 * Makes nodes from a loaded description: the top node is created with its name, then TreeBuilder
 * fills it.
 */
#include "engine/content/template.h"

#include "engine/content/tree_builder.h"
#include "engine/scene/node.h"

namespace marrowfen {

Node& Template::Instantiate(Node* parent) const {
    Node& node = Node::Create(Name(), parent);
    TreeBuilder::Build(node, _description, _path);
    return node;
}

std::string Template::Name() const {
    const Json* name = _description.Find("name");
    // "Props/lantern" gives "lantern"; without a slash, npos + 1 wraps to 0 and the whole path is
    // used.
    return name ? name->AsString() : _path.substr(_path.rfind('/') + 1);
}

Node& Instantiate(std::string_view path, Node* parent) {
    return Resources::Load<Template>(path)->Instantiate(parent);
}

}  // namespace marrowfen
