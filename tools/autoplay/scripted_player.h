// Plays the game from a new save to five stars on both campuses, as a plain player would: by the
// tutorial's finger and the tasks, with no adverts, cards, money piles or time away. It reads the
// game to decide, but acts only through its Hands (docs/balance.md). It must not outlive the
// driver.
#pragma once

#include <functional>

#include "autoplay/chronicle.h"
#include "autoplay/hands.h"

namespace marrowfen {

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Driver& driver);

    // False when `done` still does not hold after that many seconds of play in all. Fails when the
    // player is stuck: none of its steps has worked for minutes.
    bool PlayUntil(const std::function<bool()>& done, double seconds);
    // Both campuses have five stars, and no task left.
    bool HasFinished() const;

    Chronicle chronicle;

private:
    double Now() const;
    bool TakeTurn();
    bool Shop();
    void WaitFor(float money);

    Driver& _driver;
    Hands _hands;
    double _start;
};

}  // namespace marrowfen
