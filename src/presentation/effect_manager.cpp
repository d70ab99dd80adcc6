/*
 * Runs the effects, previews and night shading from content lists that Init turns into lookup
 * maps. A played effect is taken from its name's pool or instantiated, launched, and handed to a
 * coroutine that runs the caller's action and puts the node back. Previews swap a renderer's
 * material and leave the pulsing to OnFrame, which also follows the game clock and rewrites the
 * shading when the darkness changes visibly.
 */
#include "presentation/effect_manager.h"

#include <algorithm>
#include <cmath>

#include "core/global.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sun.h"
#include "engine/scene/frame_time.h"
#include "presentation/clock_link.h"

namespace marrowfen {
namespace {

// Viewport points.
const Vec2 kMoneyCounter{0.1F, 0.92F};
const Vec2 kDiamondCounter{0.4F, 0.92F};
const Vec2 kCardButton{0.85F, 0.25F};
// Screen effects are sized for this screen, and scale as the interface does.
const Vec2 kLayoutSize{720, 1280};

// The action comes 0.2 s in and the wait after it is the duration less 0.1 s, so an effect of 1 s
// is put away at 1.1 s.
constexpr float kObjectMoneyDelay = 0.2F;
constexpr float kObjectMoneyEarlyEnd = 0.1F;

constexpr float kLeastPulse = 0.2F;
constexpr float kBlinkSwing = 0.5F;
constexpr float kGreenSwing = 0.3F;

constexpr int kDawnHour = 6;
constexpr int kDuskHour = 18;
constexpr float kMinutesPerHour = 60;
constexpr float kDeepNight = 1.5F;
constexpr float kHalfHardShare = 0.2F;
// In the ramp hours a game minute moves the value by 1.5 / 60 = 0.025, which passes this
// threshold, while a steady day or night writes nothing.
constexpr float kLeastVisibleChange = 0.01F;

// Zero by day and 1.5 by night, with a straight ramp through each of the hours 6 and 18, so that
// nothing jumps at their ends: 18:30 gives 0.75 and 6:45 gives 0.375.
float DayNightValue(int hour, int minute) {
    const float share = static_cast<float>(minute) / kMinutesPerHour;
    if (hour == kDawnHour) {
        return (1 - share) * kDeepNight;
    }
    if (hour == kDuskHour) {
        return share * kDeepNight;
    }
    return hour > kDawnHour && hour < kDuskHour ? 0 : kDeepNight;
}

void RestartAll(const Node& effect) {
    for (ParticleSystem* system : effect.AllInChildren<ParticleSystem>()) {
        system->Restart();
    }
}

}  // namespace

void EffectManager::MaterialMap::Describe(Fields<MaterialMap>& fields) {
    fields.Field("Type", &MaterialMap::Type).Field("Materials", &MaterialMap::Materials);
}

void EffectManager::ParticleMap::Describe(Fields<ParticleMap>& fields) {
    fields.Field("name", &ParticleMap::name).Field("particle", &ParticleMap::particle);
}

void EffectManager::Describe(Fields<EffectManager>& fields) {
    fields.Field("GreenLvItemMaterial", &EffectManager::GreenLvItemMaterial)
        .Field("MaterialMaps", &EffectManager::MaterialMaps)
        .Field("ParticleMaps", &EffectManager::ParticleMaps);
}
MARROWFEN_COMPONENT(EffectManager);

bool EffectManager::IsInit() {
    return Global::Ready().effectManager;
}

void EffectManager::Init() {
    for (const MaterialMap& map : MaterialMaps) {
        _materialDic[map.Type] = map.Materials;
    }
    for (const Asset<Material>& material : _materialDic[MaterialType::LvUpItem]) {
        _lvUpMatertrialDic[material->Name()] = material;
    }
    for (const ParticleMap& map : ParticleMaps) {
        _ParticleDic[map.name] = map.particle;
    }
    Global::Ready().effectManager = true;
}

void EffectManager::OnDestroy() {
    // Values written to a material can outlast this component, so its last act is to bring them
    // and the sun back to day.
    ApplyDayNight(0);
}

void EffectManager::OnFrame() {
    // Swings between 0 and 1, so blinking runs from 0.2 to 0.7 and the green's alpha from 0.2 to
    // 0.5.
    const auto beat = static_cast<float>(std::abs(std::sin(2 * Time::Now())));
    if (isBlink) {
        for (const Asset<Material>& material : blinkMaterials) {
            material->SetValue(XZ, beat * kBlinkSwing + kLeastPulse);
        }
    }
    if (isGreenBlink) {
        GreenLvItemMaterial->SetColor(
            GreenLvItemMaterial->GetColor().WithAlpha(beat * kGreenSwing + kLeastPulse));
    }
    curDayNightValue = DayNightValue(GameClock().Hour(), GameClock().Minute());
    // The previous value starts at -1, at least 1 away from any real one, so the first frame
    // writes the shading whatever the hour.
    if (std::abs(preDayNightValue - curDayNightValue) > kLeastVisibleChange) {
        preDayNightValue = curDayNightValue;
        ApplyDayNight(curDayNightValue);
    }
}

void EffectManager::ApplyDayNight(float value) {
    Sun::SetNightShare(value / kDeepNight);
    for (const Asset<Material>& material : _materialDic[MaterialType::Hard]) {
        material->SetValue(DayToNight, value);
    }
    for (const Asset<Material>& material : _materialDic[MaterialType::HalfHard]) {
        material->SetValue(DayToNight, kHalfHardShare * value);
    }
}

void EffectManager::PlayParticle(ParticleName name, Vec3 pos, Vec3 dir, Vec3 scale,
                                 std::function<void()> delayAction) {
    Node* effect = TakeEffect(name);
    if (!effect) {
        Log::Error("没有找到该粒子:{}", EnumName(name));
        return;
    }
    effect->SetActive(true);
    effect->SetPosition(pos);
    effect->SetForward(dir);
    if (scale != Vec3(0)) {
        effect->SetLocalScale(scale);
    }
    Start(CollectEffect(name, effect, Launch(name, *effect), std::move(delayAction)));
}

// The effect idle longest goes first; with none idle, a new one is made under this node. Null
// means the name has no template, and PlayParticle then logs and returns without running the
// action.
Node* EffectManager::TakeEffect(ParticleName name) {
    if (std::deque<Ref<Node>>& idle = _particlePool[name]; !idle.empty()) {
        Node* effect = idle.front().Get();
        idle.pop_front();
        return effect;
    }
    const Asset<Template>& source = _ParticleDic[name];
    return source ? &source->Instantiate(&GetNode()) : nullptr;
}

EffectManager::Delays EffectManager::Launch(ParticleName name, Node& effect) {
    switch (name) {
        case ParticleName::UIMoney: return LaunchOnScreen(effect, kMoneyCounter);
        case ParticleName::UIDiamond: return LaunchOnScreen(effect, kDiamondCounter);
        case ParticleName::UICard: return LaunchOnScreen(effect, kCardButton);
        case ParticleName::ObjectMoney:
            RestartAll(effect);
            return {kObjectMoneyDelay,
                    effect.Get<ParticleSystem>().Duration() - kObjectMoneyEarlyEnd};
        default: break;
    }
    auto& system = effect.GetInChildren<ParticleSystem>();
    system.Restart();
    // The second wait leaves time for a particle born at the very end: with a delay of 0.5 s, a
    // duration of 1 s and a lifetime of 2 s, the node is put away at 3.5 s.
    return {system.StartDelay(), system.Duration() + system.StartLifetime()};
}

EffectManager::Delays EffectManager::LaunchOnScreen(Node& effect, Vec2 counter) {
    const Vec2 screen = Runtime::Current().ScreenSize();
    // The smaller ratio keeps the layout's proportions within the screen: 1080 by 2400 gives
    // min(1.5, 1.875) = 1.5, and the money counter lands at (108, 2208).
    effect.SetLocalScale(Vec3(std::min(screen.x / kLayoutSize.x, screen.y / kLayoutSize.y)));
    effect.SetPosition({counter * screen, 0});
    effect.At("DollarbillBlast").SetPosition({screen / 2.0F, 0});
    RestartAll(effect);
    const auto& glow = effect.At("Glow").Get<ParticleSystem>();
    return {glow.StartDelay(), glow.Duration()};
}

// The parameters are held by value because the coroutine outlives the call that started it. The
// node joins the pool only after both waits, so a running effect is not lent out again.
Routine EffectManager::CollectEffect(ParticleName name, Ref<Node> effect, Delays delays,
                                     std::function<void()> delayAction) {
    co_await Seconds(delays.start);
    if (delayAction) {
        Guarded("an effect's action", delayAction);
    }
    co_await Seconds(delays.end);
    effect->SetActive(false);
    _particlePool[name].push_back(effect);
}

// A copy is recognised by a name that begins with its original's. Where two names fit, the shorter
// wins, as it comes first in the map.
Asset<Material> EffectManager::getLvUpMaterialByName(const std::string& name) const {
    for (const auto& [ownName, material] : _lvUpMatertrialDic) {
        if (name.starts_with(ownName)) {
            return material;
        }
    }
    return nullptr;
}

bool EffectManager::isLvUpMaterial(const Material& material) const {
    return getLvUpMaterialByName(material.Name()) != nullptr;
}

void EffectManager::Blink(MeshRenderer& renderer) {
    if (!isLvUpMaterial(*renderer.SharedMaterial())) {
        return;
    }
    isBlink = true;
    // A material that only this list still holds belonged to a model that is gone.
    std::erase_if(blinkMaterials, [&renderer](const Asset<Material>& material) {
        return material == renderer.SharedMaterial() || material.use_count() == 1;
    });
    blinkMaterials.push_back(renderer.OwnMaterial());
}

void EffectManager::StopBlink(MeshRenderer& renderer) {
    if (Asset<Material> shared = getLvUpMaterialByName(renderer.SharedMaterial()->Name())) {
        isBlink = false;
        // Must come before the swap below, after which SharedMaterial would no longer be the entry
        // to remove.
        std::erase(blinkMaterials, renderer.SharedMaterial());
        renderer.SetSharedMaterial(std::move(shared));
    }
}

void EffectManager::Green(MeshRenderer& renderer) {
    if (isLvUpMaterial(*renderer.SharedMaterial())) {
        // The name is noted before the swap, since afterwards the renderer could only give the
        // green material's.
        tempBeforeGreenItemMaterials.emplace_back(&renderer, renderer.SharedMaterial()->Name());
        renderer.SetSharedMaterial(GreenLvItemMaterial);
        isGreenBlink = true;
    }
}

void EffectManager::StopGreen(MeshRenderer& renderer) {
    for (const auto& [green, name] : tempBeforeGreenItemMaterials) {
        if (green == &renderer) {
            renderer.SetSharedMaterial(getLvUpMaterialByName(name));
        }
    }
    std::erase_if(tempBeforeGreenItemMaterials, [&renderer](const auto& entry) {
        return !entry.first || entry.first == &renderer;
    });
    isGreenBlink = false;
}

}  // namespace marrowfen
