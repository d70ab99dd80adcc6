// Turns a node description into nodes, in three passes: the whole tree, then every component's
// fields, then the creation steps. Templates and scenes both come through here.
#pragma once

#include <string_view>
#include <vector>

#include "engine/content/fields.h"
#include "engine/content/template.h"

namespace marrowfen {

class TreeBuilder {
public:
    // Fills `top` from the description. On faulty content it destroys `top` and fails.
    static void Build(Node& top, const Json& description, std::string_view source);

private:
    struct UnsetComponent {
        const FieldTable* table;
        const Json* values;
        FieldContext context;
    };

    void Fill(Node& node, const Json& description, const FieldContext& context);
    void FillFromTemplate(Node& node, std::string_view path);
    void SetKey(Node& node, std::string_view key, const Json& value, const FieldContext& context);
    void SetFields() const;

    std::vector<UnsetComponent> _unset;
    // Holds the descriptions that _unset points into.
    std::vector<Asset<Template>> _templates;
    size_t _templateDepth = 0;
};

}  // namespace marrowfen
