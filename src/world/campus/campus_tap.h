// What a tap on a building and a tap on a room have in common.
#pragma once

namespace marrowfen {

// In a debug run, brings back the interface that the debug panel hid.
void RevealHiddenInterface();

}  // namespace marrowfen
