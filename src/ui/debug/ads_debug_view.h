// A readout of the timers of the forced interstitials.
#pragma once

#include "engine/canvas/text.h"

namespace nightlark {

class IAdsService;
class InterstitialTimersController;

class AdsDebugView final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    std::string Report() const;

    Ref<Text> _text;
    Ref<InterstitialTimersController> _timersController;
    bool _showOnlyInEditor = true;  // that is, with the debug tools
    float _refreshInterval = 0.2f;  // seconds
    IAdsService* _adsService = nullptr;
    float _timer = 0;
};

}  // namespace nightlark
