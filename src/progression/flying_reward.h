// Rewards that fly to their counter and are credited as they arrive; or, should the player leave
// first, before the game is saved (data/owed_rewards.h).
#pragma once

#include "data/owed_rewards.h"

namespace marrowfen {

class Node;

// `arrived` follows the payment, and like it must not lean on any node.
void FlyMoney(float amount, Payment arrived = {});
void FlyDiamonds(int count, Payment arrived = {});
void FlyChips(int cardId, int count, Payment arrived = {});

void PlayRewardSound(Node& at);

}  // namespace marrowfen
