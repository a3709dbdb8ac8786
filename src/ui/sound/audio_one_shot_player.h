// Lets content play a sound once, on this object.
#pragma once

#include "engine/audio/sound_ref.h"
#include "engine/scene/component.h"

namespace nightlark {

class AudioOneShotPlayer final : public Component {
public:
    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

    void Play() { Play(_event); }
    void Play(SoundRef sound);

private:
    SoundRef _event;
    bool _playAttached = true;  // or else it stays where it began
};

}  // namespace nightlark
