// Stops every emitter whenever another scene opens.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class AudioStopEmittersOnSceneChange final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("includeInactive", _includeInactive); }

private:
    void OnEnable() override;

    bool _includeInactive = false;
};

}  // namespace nightlark
