/*
 * Plays the game at random and fails the test on an unexpected error in the log, a caught failure,
 * impossible amounts or a hang. The choices come from one seeded Random, which also draws the
 * runtime's seeds, so one draw more or less changes all that follow. Trouble shows either as a
 * recorded test failure, which the loops look for, or as an exception from Fail.
 */
#include "endurance/endurance_test.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "data/game_data_manager.h"
#include "data/save/save_file.h"
#include "endurance/random_player.h"
#include "engine/base/log.h"
#include "engine/base/text_util.h"
#include "engine/storage/save_store.h"

namespace marrowfen {
namespace {

constexpr unsigned kHangSeconds = 180;
constexpr std::chrono::minutes kLongFuzz(10);
// On average.
constexpr int kActionsPerRestart = 400;
constexpr int kActionsPerWayOut = 100;
constexpr int kLongestAbsence = 3 * 24 * 3600;

// Falls back only when the variable is not set: one set to nothing gives an empty text.
std::string_view Variable(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

bool IsLongRun() {
    return Variable("MARROWFEN_ENDURANCE", "short") == "long";
}

void RequireHealth() {
    if (Runtime::Current().FailureCount() > 0) {
        Fail("a failure was caught: {}", Runtime::Current().LastFailure());
    }
    const GameDataManager& data = GameDataManager::instance();
    // Infinity is not below 0, and NaN < 0 is false too, so isfinite has to catch both.
    if (data.GetDiamond() < 0 || data.GetMoney() < 0 || !std::isfinite(data.GetMoney())) {
        Fail("the player has {} diamonds and {} money", data.GetDiamond(), data.GetMoney());
    }
}

}  // namespace

EnduranceTest::EnduranceTest() : random(Parse<int>(Variable("MARROWFEN_SEED", "1"))) {
    options.runtime.seed = random.Next();
    // The log of a long run would fill the memory, so its lines are judged as they come.
    Log::SetListener([this](Log::Level level, std::string_view line) {
        const bool isFailure = line.find(" failed: ") != std::string_view::npos;
        // Read at each line, since a derived fixture sets expectsErrors only after this
        // constructor. Even then an error with " failed: " in it fails the test.
        const bool isExcused = expectsErrors || line.starts_with("OnRewardError");
        if (level == Log::Level::Error && (isFailure || !isExcused)) {
            ADD_FAILURE() << line;
        }
    });
    ExpectProgress();
}

EnduranceTest::~EnduranceTest() {
    // The alarm is still set here, so a hang in Kill ends the process too.
    Kill();
    alarm(0);
}

int EnduranceTest::Amount(int inShortRun, int inLongRun) {
    return IsLongRun() ? inLongRun : inShortRun;
}

int EnduranceTest::Fuzz(int roundsInShortRun, const std::function<void()>& round) {
    const auto end = std::chrono::steady_clock::now() + kLongFuzz;
    int rounds = 0;
    while (!HasFailure() &&
           (IsLongRun() ? std::chrono::steady_clock::now() < end : rounds < roundsInShortRun)) {
        SCOPED_TRACE(fmt::format("round {}", ++rounds));
        ExpectProgress();
        round();
    }
    return rounds;
}

void EnduranceTest::ExpectProgress() {
    // Replaces the alarm still pending, so each call gives a fresh 180 seconds.
    alarm(kHangSeconds);
}

std::vector<std::string> EnduranceTest::DamagedSaves() {
    std::vector<std::string> texts;
    while (std::optional<std::string> text = Shared<SaveStore>().Read(
               fmt::format("{}{}", SaveFile::kDamagedKey, texts.size() + 1))) {
        texts.push_back(std::move(*text));
    }
    return texts;
}

void EnduranceTest::PlayAtRandom() {
    ExpectProgress();
    RandomPlayer(*driver, random).Act();
    RequireHealth();
}

void EnduranceTest::PlayAtRandom(int actions, const std::function<void()>& afterEach) {
    for (int action = 1; action <= actions && !HasFailure(); ++action) {
        try {
            PlayAtRandom();
            if (random.Range(0, kActionsPerWayOut) == 0 || action == actions) {
                RandomPlayer(*driver, random).FindWayOut();
                RequireHealth();
                ++waysOut;
            } else if (random.Range(0, kActionsPerRestart) == 0 ||
                       Runtime::Current().IsQuitRequested()) {
                StartAnew();
            }
        } catch (const std::exception& error) {
            // This leaves the loop, so afterEach is not called for the action that failed.
            Fail("at action {}: {}", action, error.what());
        }
        if (afterEach) {
            afterEach();
        }
    }
}

// The player goes on tapping while it loads.
void EnduranceTest::StartAnew() {
    if (random.Range(0, 2) == 0) {
        driver->Quit();
    }
    driver->Away(random.Range(0, 2) == 0 ? 0 : random.Range(0, kLongestAbsence));
    options.runtime.seed = random.Next();
    Launch();
    ++restarts;
    // Called for the load it brings about, without which no damaged save could have been kept yet.
    // A damaged text from earlier in the test would count as well.
    GameDataManager::instance();
    if (!DamagedSaves().empty()) {
        Fail("the game cannot read a save of its own");
    }
}

}  // namespace marrowfen
