// Plays one clip at a time on a hand, and runs callbacks at the clip's events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "player/hands/clip_override_list.h"
#include "player/hands/hands_animation_settings.h"

namespace nightlark {

class IAnimationEventListener {
public:
    virtual ~IAnimationEventListener() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

class PlayerAnimatorController final : public Component {
public:
    struct Callback {
        std::string name;  // the text of the clip's event
        std::function<void()> callback;
    };

    /// Replaces the listener and all callbacks. The other hand plays on.
    void PlayClip(const AnimationClip* clip, HandsAnimationSettings::Hand hand, float speed,
                  IAnimationEventListener* listener, std::vector<Callback> newCallbacks);
    /// Gives both hands back to the walk, at once.
    void ResetHands();
    /// Callbacks of one name run in the order they were added.
    void AddCallback(std::string name, std::function<void()> callback);
    void OnAnimationEvent(const AnimationEvent& event);

    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<Animator> _anim;
    std::string _rhClipName = "RightHandClip";
    std::string _lhClipName = "LeftHandClip";
    std::string _bhClipName = "BothHandsClip";
    ClipOverrideList _clipOverrides;
    std::vector<Callback> _callbacks;
    Ref<IAnimationEventListener> _listener;
};

}  // namespace nightlark
