// The fixture of tests that run the maker's package over the stand-ins.
#pragma once

#include "sdk/event_log.h"
#include "sdk/mediation/local_mediation.h"
#include "support/ui_test.h"
#include "vestory_master/startup.h"

namespace nightlark {

class AdsTest : public UiTest {
protected:
    /// Starts the package with the shipped settings, or with these keys and an id for every format.
    void StartPackage() {
        sdk::EventLog::Current().Written.SubscribeForever([this](const sdk::LoggedEvent& event) {
            _events.push_back(event.name + (event.parameters.empty() ? "" : " ") +
                              event.parameters);
        });
        vestory::Startup::OnLoad();
    }
    void StartPackage(const std::string& adsKeys, const std::string& analyticsKeys = "") {
        Content::Current().Provide("VestoryMasterSettings", R"(
            kind: Settings
            analyticsSettings: {usdRateUris: [first, mirror], )" +
                                                                analyticsKeys + R"(}
            adsSettings: {pingUrl: ping, mediation: {
              interstitialId: {android: inter, androidAgeRestricted: mild},
              rewardedId: {android: reward}, appOpenId: {android: open},
              bannerId: {android: banner}}, )" + adsKeys + "}");
        StartPackage();
    }

    static sdk::LocalMediation& Mediation() { return sdk::LocalMediation::Current(); }

    /// Long enough for the first session's cooldown to end and for every format to load.
    void WaitOutCooldown() { Run(91s); }

    /// Null when no control of that name is on the screen.
    static Object* Control(std::string_view name) {
        const std::vector<Object*> controls = VisibleControls();
        const auto found = std::ranges::find(controls, name, &Object::Name);
        return found == controls.end() ? nullptr : *found;
    }

    /// Closes the ad that is up after watching it for so long. False when it could not be closed.
    bool CloseAdAfter(std::chrono::duration<double> time) {
        Run(time);
        const Object* button = Control("CloseAd");
        if (button) {
            Tap(*button);
            RunFrames(2);
        }
        return button != nullptr;
    }

    /// The events since the last call, each as its name and its parameters.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

private:
    std::vector<std::string> _events;
};

}  // namespace nightlark
