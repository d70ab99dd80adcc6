// Short messages for the player, shown by the pop-up "Toast". One that comes while the game is
// loading, before the pop-ups can show, is held until the campus shows, and shown then, once.
#pragma once

#include <string>

namespace marrowfen::PlayerNotices {

void Tell(std::string text);
// Some of the player's progress is gone. Kept in the store until it has been shown, so that a game
// closed before it could say so says it at the next start; told once however often it comes.
void TellOfLoss();
// The campus shows: what is held is shown, and later ones at once. Called once a run.
void Open();

}  // namespace marrowfen::PlayerNotices
