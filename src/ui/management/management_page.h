// The base of the management pop-up's pages. They live as long as the pop-up and only read the
// game: each of their buttons closes the pop-up and leads to where the thing is done.
#pragma once

#include <functional>
#include <string_view>

#include "presentation/row_list.h"

namespace marrowfen {

class Button;

class ManagementPage : public Component {
public:
    virtual void Refresh() = 0;

protected:
    // Replaces what the button does.
    void LeadTo(Button& button, std::function<void()> destination);
};

}  // namespace marrowfen
