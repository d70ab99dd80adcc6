/*
 * Plays a reward's particle effect and leaves the crediting to a Payment handed over with it, so
 * the counters do not change when these functions are called. The three rewards differ in their
 * particle and in what they credit.
 */
#include "progression/flying_reward.h"

#include "data/card_factors.h"
#include "data/game_data_manager.h"
#include "presentation/audio_manager.h"
#include "presentation/effect_manager.h"

namespace marrowfen {
namespace {

using ParticleName = EffectManager::ParticleName;

void Fly(ParticleName effect, Payment pay, Payment arrived) {
    // Both callbacks are moved into one payment, so they are settled together and the credit comes
    // before arrived, which is empty by default.
    Payment payment = Owe([pay = std::move(pay), arrived = std::move(arrived)] {
        pay();
        if (arrived) {
            arrived();
        }
    });
    EffectManager::GetInstance().PlayParticle(effect, Vec3(0), Vec3(0), Vec3(0),
                                              std::move(payment));
}

}  // namespace

void FlyMoney(float amount, Payment arrived) {
    Fly(
        ParticleName::UIMoney, [amount] { GameDataManager::instance().AddMoney(amount); },
        std::move(arrived));
}

void FlyDiamonds(int count, Payment arrived) {
    Fly(
        ParticleName::UIDiamond, [count] { GameDataManager::instance().AddDiamond(count); },
        std::move(arrived));
}

void FlyChips(int cardId, int count, Payment arrived) {
    Fly(
        ParticleName::UICard, [cardId, count] { CardSystem::AddChips(cardId, count); },
        std::move(arrived));
}

void PlayRewardSound(Node& at) {
    AudioManager::GetInstance().PlaySound(SoundName::LingQuJiangLi, at, false, false);
}

}  // namespace marrowfen
