// The things one character holds or wears, by name: "Dj_", a number, the mount word and a name, as
// in "Dj_005_RHAND_LGXIANG". A prop is made when it is first shown, and then only shown or hidden.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace marrowfen {

class Props {
public:
    static constexpr std::string_view kNone = "Dj_000";

    // The bones that props hang from, as paths below the model.
    static std::string LeftHandPath();
    static std::string RightHandPath();

    // Takes over the props that are built into the model.
    void Adopt(Node& model);
    // Hides all, then shows those of a list parted by ",". A malformed name ends the list.
    void ShowOnly(std::string_view names);
    // Empty when none is shown.
    std::string_view FirstShown() const;

private:
    bool Show(const std::string& name);

    Ref<Node> _model;
    // In the order they were got; each node bears its prop's name.
    std::vector<Ref<Node>> InHandObjectDic;
};

}  // namespace marrowfen
