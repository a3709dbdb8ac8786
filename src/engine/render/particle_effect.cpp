/*
 * Emits particles in bursts from Play and steadily from the rate, and moves them in world space.
 * Update ages them in fractions of the duration, drops those that reach 1 and only then emits what
 * the rate owes, so new ones first move in the next update.
 */
#include "engine/render/particle_effect.h"

#include "engine/render/internal/scenery.h"

namespace nightlark {

void ParticleEffect::Describe(Fields& fields) {
    fields.Optional("count", _count);
    fields.Optional("rate", _rate);
    fields.Optional("duration", _duration);
    fields.Optional("speed", _speed);
    fields.Optional("spread", _spread);
    fields.Optional("radius", _radius);
    fields.Optional("gravity", _gravity);
    fields.Optional("size", _size);
    fields.Optional("colors", _colors);
    fields.Optional("playOnEnable", _playOnEnable);
    // Update divides by the duration and Emit picks from the colours.
    fields.Check(_duration > 0 && !_colors.empty(), "an effect needs a duration and a colour");
}

void ParticleEffect::Play() {
    for (int i = 0; i < _count; ++i) {
        Emit();
    }
}

void ParticleEffect::OnEnable() {
    Scenery::Live().effects.push_back(this);
    if (_playOnEnable) {
        Play();
    }
}

void ParticleEffect::OnDisable() {
    std::erase(Scenery::Live().effects, this);
    // Enabling the effect again starts without the old particles.
    _particles.clear();
}

void ParticleEffect::Update() {
    const float step = Time::Delta();
    for (Particle& particle : _particles) {
        particle.velocity.y -= _gravity * step;
        particle.position += particle.velocity * step;
        particle.age += step / _duration;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });
    // The fraction carries over: 30 a second with a step of 0.05 s owes 1.5, so one is emitted and
    // 0.5 stays due.
    for (_due += _rate * step; _due >= 1; _due -= 1) {
        Emit();
    }
}

void ParticleEffect::Emit() {
    // Normalizing leaves only a direction, so the spread does not change the speed.
    const Vec3 heading = Normalized(WorldUp + _random.InsideUnitSphere() * (_spread * 1.5f));
    _particles.push_back(
        {.position = Owner().Position() + Flattened(_random.InsideUnitSphere()) * _radius,
         .velocity = heading * (_speed * _random.Range(0.45f, 1)),
         .color = _colors[_random.Index(static_cast<int>(_colors.size()))],
         .size = _size * _random.Range(0.6f, 1.3f)});
}

}  // namespace nightlark
