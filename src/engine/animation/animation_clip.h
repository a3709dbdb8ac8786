// Keyframed motion for a tree of objects, with events along the way.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/content.h"

namespace nightlark {

struct AnimationEvent {
    float time = 0;    // seconds into the clip
    std::string name;  // which handler it is for, such as "OnHit"
    std::string text;  // its argument, such as "Take"

    void Describe(Fields& fields);
};

/// A smooth curve through its keys that never overshoots them. Written as `{time: value, ...}`.
struct Curve {
    struct Key {
        float time = 0;
        Vec3 value;
        Vec3 slope;
    };

    std::vector<Key> keys;

    /// Holds the first and last values outside the keys. There is at least one key.
    Vec3 At(float time) const;
};

void Read(const Field& field, Curve& curve);

/// The motion of one object, relative to the pose it was built with.
struct AnimationTrack {
    Curve position;  // added
    Curve rotation;  // Euler angles, applied after its own
    Curve scale;     // multiplied

    void Describe(Fields& fields);
};

class AnimationClip final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Seconds.
    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping; }
    /// By the object's path below the animated one, which itself is ".".
    const NamedList<AnimationTrack>& Tracks() const { return _tracks; }
    /// In order of time.
    const std::vector<AnimationEvent>& Events() const { return _events; }

private:
    float _length = 1;
    bool _isLooping = false;
    NamedList<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
};

}  // namespace nightlark
