/*
 * Runs a promotional overlay that is built from a template on first use and then reused across
 * scenes. `Show` reaches the single instance and `ShowNext` picks the next entry, shows its view
 * for the screen's orientation and starts a countdown. `Update` runs the countdown down and then
 * swaps its text for the close button. `Hide` ends the show and raises `OnHide`.
 */
#include "vestory_master/ads/local_ad.h"

#include <cctype>

#include "engine/canvas/pointer.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/scene/operations.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace nightlark::vestory {
namespace {

// The event is kept beside the instance, not inside it, so `OnHide` can be subscribed to before
// the first `Show` has made an overlay.
struct Overlay {
    Event<> hidden;
    Ref<LocalAd> instance;
};

// Works byte by byte, so one UTF-8 character outside ASCII becomes several escapes. For example,
// "a b" gives "a%20b".
std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        // `std::isalnum` is undefined for a negative `char`, and a negative value would also be
        // formatted with a minus sign.
        const auto byte = static_cast<unsigned char>(character);
        const bool isPlain = (byte < 128 && std::isalnum(byte) != 0) ||
                             std::string_view("-._~").find(character) != std::string_view::npos;
        encoded += isPlain ? std::string(1, character) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace

void LocalAd::Ads::Describe(Fields& fields) {
    fields.Required("horizontalObj", horizontalObj);
    fields.Required("verticalObj", verticalObj);
    fields.Optional("applicationIdentifier", applicationIdentifier);
    fields.Optional("marketGameName", marketGameName);
    fields.Optional("marketGameId", marketGameId);
}

void LocalAd::Ads::ActivateAd(bool vertical) const {
    (vertical ? verticalObj : horizontalObj)->SetActive(true);
}

void LocalAd::Ads::Deactivate() const {
    horizontalObj->SetActive(false);
    verticalObj->SetActive(false);
}

bool LocalAd::Ads::CompareID(std::string_view id) const {
    return applicationIdentifier == id || marketGameName == id || marketGameId == id;
}

std::optional<std::string> LocalAd::Ads::GetGameURL() const {
    if (applicationIdentifier.empty()) {
        return std::nullopt;
    }
    return "https://play.google.com/store/apps/details?id=" + PercentEncoded(applicationIdentifier);
}

Event<>& LocalAd::OnHide() {
    return PerApplication<Overlay>().hidden;
}

void LocalAd::Show() {
    Ref<LocalAd>& instance = PerApplication<Overlay>().instance;
    if (!instance) {
        Object& object = Instantiate(Content::Current().Load<Template>(TemplatePath));
        KeepAcrossScenes(object);
        instance = &object.Require<LocalAd>();
        const Vec2 screen = CurrentDevice().Screen().size;
        // Read once, when the overlay is made. A square screen counts as vertical.
        instance->_verticalOrientation = screen.x <= screen.y;
    }
    instance->ShowNext();
}

void LocalAd::ShowNext() {
    if (_ads.empty()) {
        Log::Error("[LocalAd] There is no application to promote.");
        // `OnHide` is still raised, so whoever waits for the overlay to close is not left waiting.
        // Returning here also keeps `StepIndex` from dividing by zero.
        Hide();
        return;
    }
    StepIndex();
    if (_ads[_index].CompareID(Application::Current().Settings().identifier)) {
        StepIndex();
    }
    _ads[_index].ActivateAd(_verticalOrientation);

    _blockCloseWindowTimer = _blockAdTimeMax;
    _timerText->Owner().SetActive(true);
    _closeAdButton->SetActive(false);
    Owner().SetActive(true);
    CancelHeldPresses();
}

// Needs at least one entry. From the initial -1 the first step gives 0; with three entries, 2
// wraps round to 0.
void LocalAd::StepIndex() {
    _index = (_index + 1) % static_cast<int>(_ads.size());
}

void LocalAd::Hide() {
    Owner().SetActive(false);
    OnHide().Raise();
    // `ShowNext` turns a view on but none off, so without this the last entry would stay visible
    // beside the next one.
    for (const Ads& ad : _ads) {
        ad.Deactivate();
    }
}

void LocalAd::GoToUrl() {
    // The index is -1 until an entry has been shown.
    if (_index < 0) {
        return;
    }
    if (const std::optional<std::string> url = _ads[_index].GetGameURL()) {
        CurrentDevice().OpenLink(*url);
    }
}

void LocalAd::Describe(Fields& fields) {
    fields.Required("closeAdButton", _closeAdButton);
    fields.Required("timerText", _timerText);
    fields.Optional("blockAdTimeMax", _blockAdTimeMax);
    fields.Optional("ads", _ads);
    // `Update` returns at once for a timer that is not above 0, so with such a value the close
    // button would never appear.
    fields.Check(_blockAdTimeMax > 0, "blockAdTimeMax is above 0");
}

void LocalAd::Offer(Operations& operations) {
    operations.Add("Hide", [this] { Hide(); });
    operations.Add("GoToUrl", [this] { GoToUrl(); });
}

void LocalAd::Update() {
    if (_blockCloseWindowTimer <= 0) {
        return;
    }
    _blockCloseWindowTimer -= Time::UnscaledDelta();
    if (_blockCloseWindowTimer <= 0) {
        _timerText->Owner().SetActive(false);
        _closeAdButton->SetActive(true);
    } else {
        // The fraction is cut off: 5.9 seconds left reads "5", and the last second reads "0".
        _timerText->SetText(std::to_string(static_cast<int>(_blockCloseWindowTimer)));
    }
}

}  // namespace nightlark::vestory
