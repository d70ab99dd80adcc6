// The rows of a list page: made from a template on first need, and reused from then on. It is a
// field of the page's controller and lives as long as that.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/template.h"
#include "engine/scene/node.h"

namespace marrowfen {

// Writes to the widgets below a node, by their paths.
class RowView {
public:
    explicit RowView(Node& node) : _node(&node) {}

    template <class T>
    T& Get(std::string_view path) const {
        return _node->At(path).Get<T>();
    }
    Node& GetNode() const { return *_node; }

    // A text key shows its text.
    void SetText(std::string_view path, std::string_view textOrKey) const;
    void SetSprite(std::string_view path, std::string_view sprite) const;
    void SetColor(std::string_view path, std::string_view hex) const;
    void SetProgress(std::string_view path, float value, float max) const;
    void SetShown(std::string_view path, bool shown) const { _node->At(path).SetActive(shown); }

private:
    Node* _node;
};

class RowList {
public:
    static void Describe(Fields<RowList>& fields);

    // Leaves one row for each record, named by its position, and has `fill` rewrite them all.
    template <class Records, class Fill>
    void Show(const Records& records, Fill fill) {
        Resize(records.size());
        size_t position = 0;
        for (const auto& record : records) {
            fill(RowView(*_items[position++]), record);
        }
    }

    const std::vector<Ref<Node>>& Items() const { return _items; }
    Node& Content() const { return *_content; }

private:
    void Resize(size_t count);

    Asset<Template> _row;
    Ref<Node> _content;
    std::vector<Ref<Node>> _items;
};

}  // namespace marrowfen
