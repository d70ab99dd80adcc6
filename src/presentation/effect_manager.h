// Plays the particle effects from pools, highlights the item being previewed, and darkens the
// campus at night. One is made with the first scene and lasts for the run.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "engine/content/template.h"
#include "engine/render/material.h"

namespace marrowfen {

class MeshRenderer;

class EffectManager : public MonoSingleton<EffectManager> {
public:
    // What can be previewed; what is fully dark at night; what is lamplit.
    enum class MaterialType { LvUpItem, Hard, HalfHard };

    enum class ParticleName {
        QieHuan,  // "switch": someone vanishes or appears
        UIMoney,
        ObjectMoney,
        PaiQiu,  // a ball is bounced
        TouLan,  // a shot at the basket
        YanWu,   // the smoke of a level-up
        UIDiamond,
        UICard,
    };

    struct MaterialMap {
        static void Describe(Fields<MaterialMap>& fields);

        MaterialType Type = MaterialType::LvUpItem;
        std::vector<Asset<Material>> Materials;
    };

    struct ParticleMap {
        static void Describe(Fields<ParticleMap>& fields);

        ParticleName name = ParticleName::QieHuan;
        Asset<Template> particle;
    };

    static void Describe(Fields<EffectManager>& fields);
    static bool IsInit();

    // A zero `dir` or `scale` leaves that as it is; the three screen effects place themselves.
    // `delayAction` runs after the effect's start delay: for those, as they reach their counter.
    void PlayParticle(ParticleName name, Vec3 pos = Vec3(0), Vec3 dir = Vec3(0),
                      Vec3 scale = Vec3(0), std::function<void()> delayAction = {});

    // The previews of a bought item and of one not bought yet. Only a renderer with a LvUpItem
    // material takes them.
    void Blink(MeshRenderer& renderer);
    void StopBlink(MeshRenderer& renderer);
    void Green(MeshRenderer& renderer);
    void StopGreen(MeshRenderer& renderer);

    size_t BlinkingCount() const { return blinkMaterials.size(); }

private:
    // In seconds: until the effect's action, and from then until it is put away.
    struct Delays {
        float start;
        float end;
    };

    void Init() override;
    void OnFrame() override;
    void OnDestroy() override;

    Node* TakeEffect(ParticleName name);
    static Delays Launch(ParticleName name, Node& effect);
    static Delays LaunchOnScreen(Node& effect, Vec2 counter);
    Routine CollectEffect(ParticleName name, Ref<Node> effect, Delays delays,
                          std::function<void()> delayAction);

    bool isLvUpMaterial(const Material& material) const;
    // The LvUpItem material that one of this name is, or is a copy of; null for any other.
    Asset<Material> getLvUpMaterialByName(const std::string& name) const;
    void ApplyDayNight(float value);

    static constexpr Material::Property XZ = Material::Property::XZ;
    static constexpr Material::Property DayToNight = Material::Property::DayToNight;

    Asset<Material> GreenLvItemMaterial;
    std::vector<MaterialMap> MaterialMaps;
    std::map<MaterialType, std::vector<Asset<Material>>> _materialDic;
    std::map<std::string, Asset<Material>> _lvUpMatertrialDic;
    // The name of each green renderer's own material.
    std::vector<std::pair<Ref<MeshRenderer>, std::string>> tempBeforeGreenItemMaterials;
    std::vector<Asset<Material>> blinkMaterials;
    std::vector<ParticleMap> ParticleMaps;
    std::map<ParticleName, Asset<Template>> _ParticleDic;
    std::map<ParticleName, std::deque<Ref<Node>>> _particlePool;
    bool isBlink = false;
    bool isGreenBlink = false;
    float curDayNightValue = 0;
    float preDayNightValue = -1;
};

}  // namespace marrowfen
