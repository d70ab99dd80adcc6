/*
 * Writes values to the widgets of a row, and matches the number of rows to the number of records
 * before they are filled. Only the tail of the list grows or shrinks, so the rows that stay keep
 * their nodes and their names.
 */
#include "presentation/row_list.h"

#include "core/global.h"
#include "data/config/text_manager.h"
#include "engine/content/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/text.h"

namespace marrowfen {

void RowView::SetText(std::string_view path, std::string_view textOrKey) const {
    Get<Text>(path).SetText(TextManager::GetString(textOrKey));
}

void RowView::SetSprite(std::string_view path, std::string_view sprite) const {
    Get<Image>(path).LoadSprite(sprite);
}

void RowView::SetColor(std::string_view path, std::string_view hex) const {
    Get<Graphic>(path).SetColor(Color::FromHex(hex));
}

void RowView::SetProgress(std::string_view path, float value, float max) const {
    auto& bar = Get<ProgressBar>(path);
    // The maximum goes first, so that the value meets this record's range and not the last one's.
    bar.SetMax(max);
    bar.SetValue(value);
}

void RowList::Describe(Fields<RowList>& fields) {
    fields.Field("row", &RowList::_row).Field("content", &RowList::_content);
}

void RowList::Resize(size_t count) {
    if (_items.size() > count) {
        // With five rows and a count of 3, this removes two, starting at index 3.
        Global::Remove(_items, static_cast<int>(count), static_cast<int>(_items.size() - count));
    }
    while (_items.size() < count) {
        Node& row = _row->Instantiate(&*_content);
        // The size before the row is added is the index it will have.
        row.SetName(std::to_string(_items.size()));
        _items.emplace_back(&row);
    }
}

}  // namespace marrowfen
