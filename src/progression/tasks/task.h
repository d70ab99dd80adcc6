// The controller of the "Task" pop-up, which lists the open tasks with a button to claim each or to
// go where it is done. It lives as long as the pop-up.
#pragma once

#include <string>
#include <vector>

#include "presentation/row_list.h"

namespace marrowfen {

class Sprite;
class Text;
struct TaskData;

class Task final : public Component {
public:
    static void Describe(Fields<Task>& fields);

    void OnShow();
    void Close() const;

private:
    void OnCreate() override;

    void FillRow(RowView row, const TaskData& task);
    void OnRowClick(int taskId);
    void RefreshIfOpen();

    // The keys and labels of the title (renWu is "task") and of the line beneath it.
    std::string renWuStr;
    std::string desStr;
    Ref<Text> renWuText;
    Ref<Text> desText;
    // Money, then diamonds.
    std::vector<Asset<Sprite>> AwardIcons;
    // Shown once the campus has no task left.
    Ref<Node> _allDone;
    RowList _items;
};

}  // namespace marrowfen
