// A Popup dims the screen and scales its container in. It is made hidden, on the master canvas,
// from the pop-up database: the pop-up named X is the template "Prefabs/UI/Popups/X".
#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/panel.h"

namespace marrowfen {

class Popup final : public Panel {
public:
    static void Describe(Fields<Popup>& fields);

    Popup() : Panel(State::Hidden) {}

    // Comes to the front. Queued pop-ups show one at a time, each when the one before has hidden.
    void Show(bool instant = false) override;
    // One that is still waiting just leaves the queue.
    void Hide(bool instant = false) override;

    // The template's settings and content references.
    bool queued = true;
    bool showsInstantly = false;
    std::vector<Ref<Text>> labels;
    std::vector<Ref<Image>> images;
    std::vector<Ref<Button>> buttons;

private:
    void Pose(float share) override;
    void OnHidden() override;
    void OnDestroy() override { OnHidden(); }
    void Present(bool instant);

    Ref<Rect> _container;
};

namespace Popups {

bool Exists(std::string_view name);
// A new hidden instance; fails without the template or the master canvas.
Popup& Create(std::string_view name);
// Those that are not hidden, back to front.
std::vector<Popup*> OnScreen();
// The queued pop-up whose turn it is, or null.
Popup* CurrentQueued();

}  // namespace Popups
}  // namespace marrowfen
