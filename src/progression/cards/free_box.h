// The wait for the free card box, which runs while the game does, and the boxes' daily reset. The
// wait is told as a text: a countdown, kFreeBoxReady, or nothing once the day's boxes are taken.
#pragma once

#include <memory>
#include <string>

namespace marrowfen {

class CardTimerLink;

namespace CardSystem {

inline constexpr int kFreeBoxId = 4;
inline constexpr const char* kFreeBoxReady = "00:00";

// What app/ connects the clock to.
std::unique_ptr<CardTimerLink> MakeTimerLink();

void StartTimer();
void StopTimer();
// In every frame of the running clock.
void SaveTimeSinceStart();

// The text as it is now. With nothing left to count the timer stops, unless `isInit`.
std::string FreeBoxCanGet(bool isInit);
// Announces the text when it has changed; BoxFreeTime is the one announced last.
void SetBoxFreeTime();
const std::string& BoxFreeTime();
// "01:01:01", or "01:01" under an hour.
std::string FormatTime(int seconds);
// Begins the next wait; false when the box was not ready.
bool TakeFreeBox();

// Once the server's time is known: a new day brings back the free boxes and the advert openings.
void RefreshBoxGetCounts();

}  // namespace CardSystem
}  // namespace marrowfen
