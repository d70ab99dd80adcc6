// A Template is the description of a tree of nodes, from which any number can be made.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "engine/content/resources.h"

namespace marrowfen {

class Node;

class Template {
public:
    Template(Json description, std::string path)
        : _description(std::move(description)), _path(std::move(path)) {}

    // Builds the tree below `parent` (or as a root) at its described local placement, and runs its
    // creation steps. Faulty content fails and leaves nothing behind.
    Node& Instantiate(Node* parent = nullptr) const;

    // The described name, or else the last part of the path.
    std::string Name() const;
    const Json& Description() const { return _description; }
    const std::string& Path() const { return _path; }

private:
    Json _description;
    std::string _path;
};

Node& Instantiate(std::string_view path, Node* parent = nullptr);

}  // namespace marrowfen
