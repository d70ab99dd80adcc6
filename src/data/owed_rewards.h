// Rewards that are earned but not yet credited, such as coins flying to their counter. Each is paid
// exactly once: when it arrives, or before the game is left (GameDataManager::SettleAndSave).
//
//     effects.PlayParticle(ParticleName::UIMoney, {}, {}, {}, OweMoney(award));
#pragma once

#include <functional>

namespace marrowfen {

// Pays one reward, unless it has been paid already.
using Payment = std::function<void()>;

// `pay` may run after a scene change, so it must not lean on any node.
[[nodiscard]] Payment Owe(std::function<void()> pay);
[[nodiscard]] Payment OweMoney(float amount);
[[nodiscard]] Payment OweDiamond(int count);

// Pays all that is owed, the oldest first.
void SettleOwed();
// Drops all that is owed, for a player who starts again.
void ForgetOwed();

}  // namespace marrowfen
