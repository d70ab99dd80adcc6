// Starts the publisher's SDK, once, while the loading screen shows.
#pragma once

namespace marrowfen {

// The identifiers and the company's details come from the settings file (docs/server.md).
void InitGameSDK();

}  // namespace marrowfen
