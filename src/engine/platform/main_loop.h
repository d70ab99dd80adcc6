// Drives the current runtime in real time, in a window.
#pragma once

namespace marrowfen {

class Window;

// From now on SIGINT and SIGTERM ask the main loop for the orderly quit.
void CatchQuitSignals();

// Returns once the runtime has quit, and throws the reason of a refused run. While the window is
// minimised the game is paused and sleeps.
void RunMainLoop(Window& window);

// The orderly quit, with a moment for the last reports to leave.
void QuitAndFlush();

}  // namespace marrowfen
