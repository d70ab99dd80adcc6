/*
 * Pays for taps on a money pile by the wall-clock time since the last paid tap. A tap closes the
 * gate _isCanTap, and CoolDown opens it again after a short pause or a long rest. The coin effects
 * are pooled: AddMoney plays one, then hides it and queues it for TakeParticle.
 */
#include "world/campus/tap_money.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "core/events/obj_ui_parameter.h"
#include "data/game_data_manager.h"
#include "engine/content/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/frame_time.h"

namespace marrowfen {
namespace {

constexpr int kTapsInARun = 200;
constexpr float kRestSeconds = 300;
constexpr float kSecondsBetweenTaps = 0.15F;
constexpr int64_t kMillisecondsPerCoin = 2000;
constexpr int64_t kMostCoins = 200;

}  // namespace

void TapMoney::Describe(Fields<TapMoney>& fields) {
    fields.Field("particle", &TapMoney::_particle).Action("OnTap", &TapMoney::OnTap);
}
MARROWFEN_COMPONENT(TapMoney);

void TapMoney::OnCreate() {
    if (!_particle) {
        Fail("a money pile needs a particle");
    }
    _preTapTime = Time::WallClockMs();
    _isCanTap = true;
}

void TapMoney::OnTap() {
    if (!std::exchange(_isCanTap, false)) {
        return;
    }
    Start(CoolDown());
    ++_tapCount;
    AddMoney(TakeParticle());
    // Set only after AddMoney, which measures the wait from the old value.
    _preTapTime = Time::WallClockMs();
}

Routine TapMoney::CoolDown() {
    // A count of 200 still gets the short pause; from 201 on the pile is hidden and rests.
    if (_tapCount > kTapsInARun) {
        GetNode().At("money").SetActive(false);
        co_await Seconds(kRestSeconds);
        GetNode().At("money").SetActive(true);
        _tapCount = 0;
    } else {
        co_await Seconds(kSecondsBetweenTaps);
    }
    _isCanTap = true;
}

Node& TapMoney::TakeParticle() {
    if (_particleGos.empty()) {
        return _particle->Instantiate(&GetNode());
    }
    Node& particle = *_particleGos.front();
    _particleGos.pop_front();
    particle.SetActive(true);
    return particle;
}

void TapMoney::AddMoney(Node& particle) {
    auto& system = particle.GetInChildren<ParticleSystem>();
    system.Restart();
    // Whole coins only: 9 seconds give 4. Under 2 seconds, or after the clock was set back, the
    // clamp still pays 1, and from 400 seconds on it pays 200.
    const int64_t coins = (Time::WallClockMs() - _preTapTime) / kMillisecondsPerCoin;
    const auto amount = static_cast<float>(std::clamp<int64_t>(coins, 1, kMostCoins));
    GameDataManager::instance().AddMoney(amount);
    EventManager::OnShowObjUI().BroadCastEvent(particle, MoneyNumParameter(amount));
    After(system.Duration(), [this, spent = Ref(&particle)] {
        spent->SetActive(false);
        _particleGos.push_back(spent);
    });
}

}  // namespace marrowfen
