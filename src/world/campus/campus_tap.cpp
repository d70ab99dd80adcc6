/*
 * Switches the master canvas back on in a debug run, and otherwise does nothing.
 */
#include "world/campus/campus_tap.h"

#include "core/global.h"
#include "engine/widgets/canvas.h"

namespace marrowfen {

void RevealHiddenInterface() {
    if (Canvas* master = Canvas::Master(); master && Global::IsDebug()) {
        master->SetEnabled(true);
    }
}

}  // namespace marrowfen
