// The overlay that promotes the maker's other games when an interstitial is due offline.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/text.h"

namespace nightlark::vestory {

/// It is made on the first show and kept. Each show presents the next entry.
class LocalAd final : public Component {
public:
    static constexpr const char* TemplatePath = "LocalAd";

    /// One promoted application.
    struct Ads {
        Ref<Object> horizontalObj;
        Ref<Object> verticalObj;
        std::string applicationIdentifier;
        std::string marketGameName;
        std::string marketGameId;

        void Describe(Fields& fields);
        void ActivateAd(bool vertical) const;
        void Deactivate() const;
        bool CompareID(std::string_view id) const;
        /// Its page in the store, if it has an identifier.
        std::optional<std::string> GetGameURL() const;
    };

    static Event<>& OnHide();
    /// An overlay without entries closes inside this call.
    static void Show();

    void Hide();
    void GoToUrl();

    void Describe(Fields& fields) override;
    void Offer(Operations& operations) override;

private:
    void Update() override;
    void ShowNext();
    void StepIndex();

    Ref<Object> _closeAdButton;
    Ref<Text> _timerText;
    float _blockAdTimeMax = 6;  // seconds before it can be closed
    std::vector<Ads> _ads;
    float _blockCloseWindowTimer = 0;
    bool _verticalOrientation = false;
    int _index = -1;
};

}  // namespace nightlark::vestory
