// Where the game is put together: the one place that connects each folder's upward links to the
// managers above it.
#pragma once

namespace marrowfen {

// Once for each runtime, before its first scene.
void ConnectLayers();

// Connects the layers and loads the boot scene. The frames do the rest.
void StartGame();

}  // namespace marrowfen
