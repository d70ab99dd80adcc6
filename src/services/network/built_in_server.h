// The server that the two built-in base addresses name. It lives inside the process, tells the
// device's time and accepts every report, so the daily rewards work and nothing leaves the machine.
#pragma once

namespace marrowfen {

// For the rest of the runtime.
void StartBuiltInServer();

}  // namespace marrowfen
