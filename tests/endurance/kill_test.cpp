// A process that plays and saves, at times on a full disk, is killed, and the next one finds its
// last finished save.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "data/game_data_manager.h"
#include "data/save/save_file.h"
#include "endurance/endurance_test.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "support/process.h"
#include "support/test_disk.h"

namespace marrowfen {
namespace {

using std::chrono::microseconds;

constexpr size_t kFillerBytes = 4 << 20;
constexpr const char* kFiller = "filler";

// What the victim tells of itself, in memory that outlives it. It goes by numbered steps, and
// stamps the step's number into the save, in a field that the game only carries along.
struct Testimony {
    std::atomic<int64_t> step = 0;
    // The stamp of the last save that is known to have been written to its end.
    std::atomic<int64_t> finished = 0;
    std::atomic<bool> isPlaying = false;
    std::atomic<bool> isSaving = false;
    // Meanwhile no save reaches the disk, and the latest waits to go along with a later write.
    std::atomic<bool> isDiskFull = false;
    std::atomic<int64_t> waiting = 0;
};

int64_t& Stamp() {
    return GameDataManager::instance().GetMapData(MapID::QingBei).offLineSecond;
}

int64_t StoredStamp() {
    const Json save = Json::Parse(Shared<SaveStore>().Read(SaveFile::kKey).value());
    return save["maps"][0]["offLineSecond"].AsInt64();
}

class KillPlayTest : public EnduranceTest {
protected:
    ~KillPlayTest() override { munmap(&told, sizeof(Testimony)); }

    // The game saves by itself too, during the random actions.
    void PlayAndSaveForEver(TestDisk& disk) {
        Start();
        told.isPlaying = true;
        while (!HasFailure()) {
            Stamp() = ++told.step;
            disk.ClearChanges();
            FillOrEmptyTheDisk(disk);
            if (random.Range(0, 4) == 0) {
                PlayAtRandom();
            } else {
                told.isSaving = true;
                GameDataManager::instance().SaveGame();
                told.isSaving = false;
            }
            // What failed to be written still reads back.
            (told.isDiskFull ? told.waiting : told.finished) =
                std::max<int64_t>(told.finished, StoredStamp());
        }
    }

    // Now and then the disk is full for a while: neither the store nor its log may grow, and an
    // entry that needs more room than they have goes along with every write until there is room
    // again.
    void FillOrEmptyTheDisk(TestDisk& disk) {
        // A write that fails is logged as an error.
        expectsErrors = told.isDiskFull;
        if (!told.isDiskFull && random.Range(0, 40) == 0) {
            expectsErrors = true;
            disk.CapBytes(disk.HeldBytes());
            // Larger than the store and its log, so that no free room in them can take the filler.
            Shared<Preferences>().SetString(kFiller, std::string(kFillerBytes, 'x'));
            told.isDiskFull = true;
        } else if (told.isDiskFull && random.Range(0, 8) == 0) {
            disk.CapBytes(std::nullopt);
            // Replaced before it is written, so that the store stays small.
            Shared<Preferences>().SetString(kFiller, "");
            told.isDiskFull = false;
        }
    }

    void KillAVictim() {
        told.isPlaying = told.isSaving = told.isDiskFull = false;
        told.waiting = 0;
        const pid_t victim = fork();
        ASSERT_GE(victim, 0);
        if (victim == 0) {
            ExpectProgress();
            // Under the store from its opening on, and never taken down: the process ends with it.
            TestDisk& disk = *new TestDisk;
            EXPECT_NO_THROW(PlayAndSaveForEver(disk));
            _exit(EXIT_FAILURE);
        }
        AwaitAnyMoment();
        kill(victim, SIGKILL);
        int status = 0;
        waitpid(victim, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
    }

    // One kill in four comes early, while the store is opened and the campus loaded.
    void AwaitAnyMoment() {
        if (random.Range(0, 4) != 0) {
            EXPECT_TRUE(Eventually([this] { return told.isPlaying.load(); }));
        }
        std::this_thread::sleep_for(microseconds(random.Range(0, 2 << random.Range(12, 19))));
    }

    Testimony& told = *new (mmap(nullptr, sizeof(Testimony), PROT_READ | PROT_WRITE,
                                 MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Testimony;
};

TEST_F(KillPlayTest, EveryRestartLoadsTheLastFinishedSave) {
    Start(Staging::FullyBuiltSave());
    Kill();
    const int kills = Amount(4, 500);
    int whileLoading = 0;
    int whileSaving = 0;
    int whileFull = 0;
    for (int number = 1; number <= kills && !HasFailure(); ++number) {
        SCOPED_TRACE(fmt::format("kill {}", number));
        ExpectProgress();
        KillAVictim();
        whileLoading += told.isPlaying ? 0 : 1;
        whileSaving += told.isSaving ? 1 : 0;
        whileFull += told.isDiskFull ? 1 : 0;
        Launch();
        // The save that was under way, or one that waited for room, may have got to the disk just
        // in time.
        EXPECT_TRUE(Stamp() == told.finished || Stamp() == told.step || Stamp() == told.waiting)
            << Stamp() << " was loaded after " << told.finished << " had been written";
        EXPECT_EQ(DamagedSaves().size(), 0U);
        told.finished = Stamp();
        Kill();
    }
    fmt::print(
        "result: {} kills, {} of them inside a save, {} while loading and {} with the disk full\n",
        kills, whileSaving, whileLoading, whileFull);
}

}  // namespace
}  // namespace marrowfen
