// A record that describes one clip of the hands.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace nightlark {

struct HandsAnimationSettings final : Asset {
    // The order matters: `LayerOf` adds the value to 2, so Right, Left and Both play on animator
    // layers 2, 3 and 4.
    enum class Hand { Right, Left, Both };
    enum class Type { Generic, Humanoid };

    struct Callback {
        std::string eventName;
        Event<> callback;

        void Describe(Fields& fields) {
            fields.Required("eventName", eventName);
            fields.Optional("callback", callback);
        }
    };

    Type type = Type::Generic;
    // Must be set before `Duration` is called, which reads it unchecked.
    const AnimationClip* clip = nullptr;
    Hand hand = Hand::Right;
    // Divides the clip's length in `Duration`, so it must not be 0: a 3-second clip at speed 1.5
    // lasts 2 seconds.
    float speed = 1;
    std::vector<std::string> addedAnimationEventKeys;

    /// Seconds.
    float Duration() const { return clip->Length() / speed; }

    void Describe(Fields& fields) override {
        fields.Optional("type", type);
        fields.Required("clip", clip);
        fields.Optional("hand", hand);
        fields.Optional("speed", speed);
        fields.Optional("addedAnimationEventKeys", addedAnimationEventKeys);
    }
};

}  // namespace nightlark
