/*
 * Turns a resource path into a node below a given parent. A model is wrapped in a template with a
 * single MeshRenderer. Any other path is stripped first, together with its children and the
 * templates they build on, and provided again under the same path, so it must be stripped before
 * it is instantiated. Strip and StripTemplate call each other to do this, sharing one set of
 * finished paths.
 */
#include "subject.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/content/template.h"
#include "engine/scene/runtime.h"

namespace marrowfen {
namespace {

constexpr std::array<std::string_view, 4> kVisibleTypes = {"Animator", "MeshRenderer",
                                                           "ParticleSystem", "WorldText"};

struct StrippedTemplates {
    std::set<std::string> paths;
};

void StripTemplate(const std::string& path);

void Strip(Json& description) {
    if (const Json* base = description.Find("template")) {
        StripTemplate(base->AsString());
    }
    if (Json* components = description.Find("components")) {
        std::erase_if(components->AsArray(), [](const Json& component) {
            return std::ranges::count(kVisibleTypes, component["type"].AsString()) == 0;
        });
    }
    if (Json* children = description.Find("children")) {
        std::ranges::for_each(children->AsArray(), Strip);
    }
}

void StripTemplate(const std::string& path) {
    // True only the first time a path is seen. Marking it before reading also ends the recursion
    // if templates refer to each other in a circle.
    if (Shared<StrippedTemplates>().paths.insert(path).second) {
        Json description = Resources::Read(path);
        Strip(description);
        Resources::Provide(path, std::move(description));
    }
}

}  // namespace

bool IsModel(const std::string& path) {
    return Resources::Read(path).Find("pieces") != nullptr;
}

Node& BuildSubject(const std::string& path, Node& parent) {
    if (IsModel(path)) {
        const Json renderer = Json::Object{{"type", "MeshRenderer"}, {"model", path}};
        return Template(Json::Object{{"components", Json::Array{renderer}}}, path)
            .Instantiate(&parent);
    }
    StripTemplate(path);
    return Instantiate(path, &parent);
}

}  // namespace marrowfen
