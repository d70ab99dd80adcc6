// The "Dialog" pop-up, which tells each step of a special event. It lasts for the whole run.
#pragma once

#include <string>
#include <vector>

#include "core/events/dialog_info_domain.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"

namespace marrowfen {

class Dialog final : public Component {
public:
    struct AwardIcon {
        static void Describe(Fields<AwardIcon>& fields);

        SpecialAwardType type = SpecialAwardType::Default;
        Asset<Sprite> sprite;
    };

    static void Describe(Fields<Dialog>& fields);

    // Before it is shown.
    void Init(const DialogInfoDomain& domain);

private:
    void OnCreate() override;

    void Dismiss();
    void ShowAward(Node& line, const DialogInfoDomain& domain) const;
    const Asset<Sprite>& SpriteOf(SpecialAwardType type) const;

    std::vector<AwardIcon> icons;
};

}  // namespace marrowfen
