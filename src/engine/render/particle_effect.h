// Sparks that fly up from an object and fade.
#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace nightlark {

class ParticleEffect final : public Component {
public:
    struct Particle {
        Vec3 position;  // in world space
        Vec3 velocity;
        Color color;
        float size = 0;
        float age = 0;  // 0 to 1
    };

    void Describe(Fields& fields) override;

    /// Throws a burst from where the object is now. Earlier particles fly on.
    void Play();
    /// Seconds from `Play` until its last particle is gone.
    float Duration() const { return _duration; }
    const std::vector<Particle>& Particles() const { return _particles; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Emit();

    int _count = 24;       // particles in a burst
    float _rate = 0;       // particles a second, all the time
    float _duration = 1;   // seconds
    float _speed = 2.5f;   // metres a second, at most
    float _spread = 0.7f;  // 0 is straight up; 1 reaches sideways
    float _radius = 0.1f;  // metres around the object in which particles start
    float _gravity = 4;    // metres a second squared
    float _size = 0.12f;   // metres
    std::vector<Color> _colors{Color{}};
    bool _playOnEnable = false;

    std::vector<Particle> _particles;
    float _due = 0;  // particles that the rate still owes
    /// Its own, so that an effect never changes what the game draws next.
    Random _random{1};
};

}  // namespace nightlark
