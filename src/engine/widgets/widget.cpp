/*
 * Joins the node's Rect on creation and marks it dirty.
 */
#include "engine/widgets/widget.h"

namespace marrowfen {

void Widget::OnCreate() {
    _rect = &GetNode().Get<Rect>();
    _rect->_widgets.push_back(this);
    _rect->MarkDirty();
}

}  // namespace marrowfen
