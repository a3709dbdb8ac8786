// Names a sound, and plays it once.
#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace nightlark {

class Field;
class Object;
class Sound;

/// Content writes it as "event:/Nightlark/Door/Open", which is the file Sounds/Door/Open.
class SoundRef {
public:
    SoundRef() = default;

    /// A path that names no sound is a `ContentError`.
    static SoundRef AtPath(std::string_view eventPath);

    /// Null for an empty reference.
    const Sound* Get() const { return _sound; }
    explicit operator bool() const { return _sound != nullptr; }
    bool operator==(const SoundRef&) const = default;

private:
    const Sound* _sound = nullptr;
};

/// The empty text reads as an empty reference.
void Read(const Field& field, SoundRef& value);

// Both do nothing for an empty reference.

/// The sound follows the object, and rings out where it is if the object dies.
void PlayAttached(SoundRef sound, Object& object);
void PlayAt(SoundRef sound, Vec3 position);

}  // namespace nightlark
