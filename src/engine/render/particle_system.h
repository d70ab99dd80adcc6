// Throws small models about; docs/drawing.md lists its fields. Every particle's state follows from
// the time since the start, so a system that nobody draws costs nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace marrowfen {

class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position;
        Quat rotation;
        float size;
        Color color;
    };

    static void Describe(Fields<ParticleSystem>& fields);

    // With the systems below this one's node.
    void Restart();
    // From the start until the last particle is gone.
    bool IsPlaying() const;

    // In seconds: how long it emits, the wait before that, and how long a particle lives.
    float Duration() const { return _duration; }
    float StartDelay() const { return _startDelay; }
    float StartLifetime() const { return _lifetime; }
    // Multiplies the colour of every particle.
    void SetColor(Color color) { _color = color; }

    // The particles alive now, in world space. Those of a `billboard` system face `viewRotation`.
    std::vector<Particle> Particles(Quat viewRotation) const;
    const Asset<Model>& GetModel() const { return _model; }
    const Asset<Material>& GetMaterial() const { return _material; }
    // Drawn over the interface, where a world position is pixels from the screen's bottom left.
    bool IsOnScreen() const { return _screen; }

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void Begin();
    // Since the end of the start delay.
    double Elapsed() const;
    Particle Evaluate(uint64_t number, float age, Quat viewRotation) const;
    Vec3 Flight(Vec3 start, Vec3 velocity, float age) const;

    Asset<Model> _model;
    Asset<Material> _material;
    float _duration = 1;
    float _startDelay = 0;
    float _lifetime = 1;
    bool _looping = false;
    bool _autoPlay = true;
    int _burst = 0;
    float _rate = 0;
    Vec3 _area{0};
    Vec3 _direction = kUp;
    // The least and the greatest of each.
    Vec2 _spread{0};
    Vec2 _speed{0};
    Vec2 _size{1};
    float _gravity = 0;
    float _drag = 0;
    Vec3 _spin{0};
    bool _billboard = false;
    Color _color;
    std::vector<Color> _colors;
    std::vector<float> _sizeOverLife;
    std::vector<Color> _colorOverLife;
    Ref<Node> _home;
    bool _screen = false;

    std::optional<double> _startedAt;
    double _emitsUntil = 0;
    uint64_t _seed = 0;
};

}  // namespace marrowfen
