// The fixture of the tests that try to break the game (docs/endurance.md). Each has a short form,
// which CTest runs, and a long one, chosen by the variable MARROWFEN_ENDURANCE=long.
// MARROWFEN_SEED picks other random choices; the same seed repeats a run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "support/play_test.h"

namespace marrowfen {

class EnduranceTest : public PlayTest {
protected:
    EnduranceTest();
    ~EnduranceTest() override;

    static int Amount(int inShortRun, int inLongRun);
    // Calls `round` that many times in a short run, and for ten minutes in a long one, or until
    // the test has failed. Gives the count.
    static int Fuzz(int roundsInShortRun, const std::function<void()>& round);
    // Ends the process when the next call is minutes in coming: a hang reaches no check.
    static void ExpectProgress();
    // The texts that have been kept aside.
    static std::vector<std::string> DamagedSaves();

    // One random action, on what should be a healthy game. Throws when it is not.
    void PlayAtRandom();
    // The same, many times over, with kills, restarts and searches for the way out in between.
    void PlayAtRandom(int actions, const std::function<void()>& afterEach = {});

    Random random;
    // Otherwise any error in the log fails the test, but for an advert that did not load.
    bool expectsErrors = false;
    int restarts = 0;
    int waysOut = 0;

private:
    void StartAnew();
};

}  // namespace marrowfen
