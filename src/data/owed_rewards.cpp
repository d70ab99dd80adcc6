/*
 * Keeps earned rewards in one shared ledger until they are paid. Owe files a payment under a
 * rising id and returns a call that pays that id; whichever of that call and SettleOwed comes
 * first removes the entry, and the other finds nothing.
 */
#include "data/owed_rewards.h"

#include <map>

#include "data/game_data_manager.h"

namespace marrowfen {
namespace {

struct Ledger {
    std::map<uint64_t, std::function<void()>> owed;
    uint64_t nextId = 0;
};

void Pay(uint64_t id) {
    // Struck off first, since paying may itself settle and save.
    if (const auto entry = Shared<Ledger>().owed.extract(id)) {
        entry.mapped()();
    }
}

}  // namespace

Payment Owe(std::function<void()> pay) {
    auto& ledger = Shared<Ledger>();
    const uint64_t id = ledger.nextId++;
    ledger.owed.emplace(id, std::move(pay));
    return [id] { Pay(id); };
}

Payment OweMoney(float amount) {
    return Owe([amount] { GameDataManager::instance().AddMoney(amount); });
}

Payment OweDiamond(int count) {
    return Owe([count] { GameDataManager::instance().AddDiamond(count); });
}

void SettleOwed() {
    const auto& owed = Shared<Ledger>().owed;
    while (!owed.empty()) {
        // The first entry is looked up afresh each round, since a payment may change the ledger
        // while it runs.
        Guarded("paying a reward", [&] { Pay(owed.begin()->first); });
    }
}

void ForgetOwed() {
    Shared<Ledger>().owed.clear();
}

}  // namespace marrowfen
