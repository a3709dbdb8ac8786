// A shortcut to the hub's map. It hides itself anywhere but in the hub.
#pragma once

#include "engine/scene/component.h"

namespace nightlark {

class TempOpenLevelsButton final : public Component {
public:
    void OpenLevelsButton();

    void Offer(Operations& operations) override;

private:
    void Start() override;
};

}  // namespace nightlark
