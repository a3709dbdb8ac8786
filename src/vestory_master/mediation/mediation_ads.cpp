/*
 * Runs the ad units behind one interface: it starts the SDK, routes loads and shows to the unit of
 * each type, and passes their events on. Units are created before the SDK starts but initialized
 * only when it reports ready, and until then loads are ignored and shows fail. Results wait in the
 * units until Update, so it has to be called regularly. A local ad takes a separate path, stopping
 * sound and game time while its overlay is open.
 */
#include "vestory_master/mediation/mediation_ads.h"

#include <regex>
#include <stdexcept>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/canvas/pointer.h"
#include "engine/device/device.h"
#include "vestory_master/ads/local_ad.h"
#include "vestory_master/mediation/ad_units.h"
#include "vestory_master/utilities/routine_host.h"

namespace nightlark::vestory {
namespace {

// The second tap of a double tap comes within about 0.3 s of the first. One that comes later was
// aimed at the game, which the player has seen again by then.
constexpr float AfterAdQuietTime = 0.35f;  // seconds of real time

/// Ads put their close button in a corner, where the game has controls of its own: taps meant for
/// the ad must not reach them.
void DropTapsMeantForTheAd() {
    CancelHeldPresses(AfterAdQuietTime);
}

}  // namespace

void MediationAds::Initialize(const AdsSettings& settings) {
    // Only a pointer is kept, so the settings must outlive this object.
    _settings = &settings.mediation;
    CreateAdUnits();
    // Subscribed before Start, so that an SDK which reports ready at once is still heard.
    _sdkInitialized = sdk::MediationSdk().Initialized.Subscribe([this] { OnSdkInitialized(); });
    sdk::MediationSdk().Start(_settings->sdkKey);
}

void MediationAds::CreateAdUnits() {
    _adUnits[AdType::Interstitial] = std::make_unique<InterstitialUnit>(_settings->interstitialId);
    _adUnits[AdType::Rewarded] = std::make_unique<RewardedUnit>(_settings->rewardedId);
    _adUnits[AdType::Banner] = std::make_unique<BannerUnit>(*_settings);
    _adUnits[AdType::AppOpen] = std::make_unique<AppOpenUnit>(_settings->appOpenId);

    for (const auto& [type, unit] : _adUnits) {
        // The data is taken by value because its placement is rewritten: listeners get the name
        // the game used, without the version.
        unit->OnRevenuePaid.SubscribeForever([this](AdRevenueData data) {
            data.placement = GetPlacementForCallback(data.placement);
            OnAdRevenue.Raise(data.adType, data);
        });
        unit->OnError.SubscribeForever([this](AdType failed, auto& placement, auto& message) {
            OnAdError.Raise(failed, GetPlacementForCallback(placement), message);
        });
        unit->OnClosed.SubscribeForever(DropTapsMeantForTheAd);
    }
}

void MediationAds::OnSdkInitialized() {
    // A second event would initialize the units again and double their subscriptions.
    if (_isInitialized) {
        return;
    }
    // Nobody has asked the player. A consent screen must come before a real SDK is bound.
    sdk::MediationSdk().SetPrivacy(/*hasConsent=*/true, /*hasOptedOutOfSale=*/false);
    for (const auto& [type, unit] : _adUnits) {
        unit->Initialize();
    }
    // Set before the event, so that a listener can already call LoadAd, which ignores calls while
    // this is false.
    _isInitialized = true;
    OnInitialized.Raise();
}

// When it returns early, onComplete is dropped and never runs.
void MediationAds::LoadAd(AdType type, AdAction onComplete) {
    if (!_isInitialized) {
        return;
    }
    AdUnit& unit = *_adUnits.at(type);
    if (!unit.IsIdValid()) {
        Log::Warning("ID of ad  {} is not valid", EnumName(type));
        return;
    }
    unit.Load();
    RoutineHost::Run(WaitingCompleteLoadRoutine(type, std::move(onComplete)));
}

/// Looks once in every second of game time, and never gives up.
Routine MediationAds::WaitingCompleteLoadRoutine(AdType type, AdAction onComplete) {
    float waited = 0;
    while (waited < 1) {
        waited += Time::Delta();
        // An ad that is not ready sends the count back to 0. With frames of 0.25 s the check comes
        // on every fourth pass; once it succeeds, the loop ends one frame later.
        if (waited >= 1 && !IsAdReady(type)) {
            waited = 0;
        }
        co_await NextFrame{};
    }
    OnAdLoaded.Raise(type);
    CallIfSet(onComplete);
}

bool MediationAds::IsAdReady(AdType type) const {
    return _isInitialized && _adUnits.contains(type) && _adUnits.at(type)->IsReady();
}

Rect MediationAds::GetBannerRect(float scaleFactor, float marginTop, float marginSides,
                                 float marginBottom) const {
    if (scaleFactor == 0) {
        throw std::invalid_argument("Divide by zero: scaleFactor");
    }
    if (!_settings || _settings->bannerPosition != sdk::BannerPosition::BottomCenter) {
        return {};
    }
    const float density = sdk::MediationSdk().ScreenDensity();
    const float bottom = CurrentDevice().Screen().safeArea.min.y + marginBottom;
    // Density scales the ad's height but not the margins: with bottom 40, marginTop 10, height 50
    // and density 2, top is 150.
    const float top = bottom + marginTop + sdk::MediationSdk().AdaptiveBannerHeight() * density;
    const float width = density * static_cast<float>(_settings->bannerWidth) + marginSides;
    return {Vec2(0, top - bottom) / scaleFactor, Vec2(width, top) / scaleFactor};
}

// Before the SDK is ready this does nothing, not even raise a failure. OnBannerState follows at
// the next Update.
void MediationAds::ShowBanner(const std::string& placement) {
    if (IsAdReady(AdType::Banner)) {
        _adUnits.at(AdType::Banner)
            ->Show([this] { OnBannerState.Raise(true); }, {}, GetPlacementForAd(placement));
    } else if (_isInitialized) {
        OnAdRequestFailed.Raise(AdType::Banner, placement);
    }
}

void MediationAds::HideBanner() {
    if (_adUnits.contains(AdType::Banner)) {
        // Goes through the same queue as the shown action, so a show and a hide in one frame
        // report true, then false.
        _adUnits.at(AdType::Banner)->TryHide([this] { OnBannerState.Raise(false); });
    }
}

// Raises the started or failed event, but leaves the caller's callback alone: on false the caller
// must finish it itself.
bool MediationAds::BeginShow(AdType type, const std::string& placement) {
    const bool isReady = IsAdReady(type);
    if (_isInitialized) {
        (isReady ? OnAdStarted : OnAdRequestFailed).Raise(type, placement);
    }
    return isReady;
}

void MediationAds::ShowAppOpen(AdAction onComplete, const std::string& placement) {
    if (!BeginShow(AdType::AppOpen, placement)) {
        CallIfSet(onComplete);
        return;
    }
    // The unit runs only one of its two actions.
    const AdAction end = [this, onComplete, placement] {
        OnAdCompleted.Raise(AdType::AppOpen, placement);
        CallIfSet(onComplete);
    };
    // The same action serves both outcomes, so OnAdCompleted is raised even when the display
    // failed, unlike for the other formats.
    _adUnits.at(AdType::AppOpen)->Show(end, end, GetPlacementForAd(placement));
}

void MediationAds::ShowInterstitial(AdResultCallback callback, const std::string& placement) {
    if (!BeginShow(AdType::Interstitial, placement)) {
        CallIfSet(callback, false);
        return;
    }
    const AdAction shown = [this, callback, placement] {
        CallIfSet(callback, true);
        OnAdCompleted.Raise(AdType::Interstitial, placement);
    };
    // A failed display answers the callback with false and raises no OnAdCompleted.
    const AdAction failed = [callback] { CallIfSet(callback, false); };
    _adUnits.at(AdType::Interstitial)->Show(shown, failed, GetPlacementForAd(placement));
}

void MediationAds::ShowRewarded(AdResultCallback callback, const std::string& placement) {
    if (!BeginShow(AdType::Rewarded, placement)) {
        CallIfSet(callback, false);
        return;
    }
    const AdResultCallback end = [this, callback, placement](bool isEarned) {
        CallIfSet(callback, isEarned);
        if (isEarned) {
            OnAdCompleted.Raise(AdType::Rewarded, placement);
        }
    };
    // The cast holds because CreateAdUnits puts a RewardedUnit under this key. Plain Show would
    // not deliver the reward result.
    static_cast<RewardedUnit&>(*_adUnits.at(AdType::Rewarded))
        .ShowForReward(end, GetPlacementForAd(placement));
}

void MediationAds::ShowLocalAd(AdAction onComplete, const std::string& placement) {
    // Added before the check below, so each request gets its ending when the one overlay closes.
    _localAdEndings.emplace_back([this, onComplete, placement] {
        OnLocalAdCompleted.Raise(placement);
        CallIfSet(onComplete);
    });
    // A second request shares the open overlay, or it would remember the stopped game.
    if (_interrupted) {
        return;
    }
    Audio& audio = Audio::Current();
    _interrupted = Interrupted{audio.Volume(), audio.IsPaused(), Time::Scale()};
    audio.SetVolume(0);
    audio.SetPaused(true);
    Time::SetScale(0);

    _localAdHidden = LocalAd::OnHide().Subscribe([this] { OnLocalAdHidden(); });
    LocalAd::Show();
}

/// A window that had stopped time may close under the overlay and start it again. That scale is
/// then the one to give back: the remembered 0 would freeze the game for good.
void MediationAds::KeepTimeStopped() {
    if (_interrupted && Time::Scale() != 0) {
        // For example, a window set the scale to 0 and the overlay remembered that 0. The window
        // closes and sets 1; 1 is now remembered and time stops again until the overlay is hidden.
        _interrupted->timeScale = Time::Scale();
        Time::SetScale(0);
    }
}

void MediationAds::OnLocalAdHidden() {
    _localAdHidden.Cancel();
    DropTapsMeantForTheAd();
    // A window may have closed since the last Update. This must come before the scale is restored,
    // or an old 0 would overwrite the new one.
    KeepTimeStopped();
    Audio::Current().SetVolume(_interrupted->volume);
    Audio::Current().SetPaused(_interrupted->isAudioPaused);
    Time::SetScale(_interrupted->timeScale);
    // Reset before the endings run, so that an ending which opens another local ad starts a new
    // interruption instead of joining this one.
    _interrupted.reset();
    // The list is moved out first, because an ending may add to it through ShowLocalAd.
    for (const AdAction& ending : std::exchange(_localAdEndings, {})) {
        ending();
    }
}

void MediationAds::SetAgeRestriction(bool isAgeRestriction) {
    // Reaches only units that exist, so a call before Initialize has no effect.
    for (const auto& [type, unit] : _adUnits) {
        unit->SetAgeRestriction(isAgeRestriction);
    }
}

void MediationAds::Update() {
    for (const auto& [type, unit] : _adUnits) {
        unit->Update();
    }
    // Comes after the units, whose actions may have changed the time scale.
    KeepTimeStopped();
}

std::string MediationAds::GetPlacementForAd(const std::string& placement) const {
    if (placement.empty() || !_settings->addVersionToPlacement) {
        return placement;
    }
    return placement + "_" + Application::Current().Settings().version;
}

std::string MediationAds::GetPlacementForCallback(const std::string& placement) const {
    static const std::regex VersionSuffix(R"(_\d+\.\d+\.\d+\.\d+)");
    return _settings->addVersionToPlacement ? std::regex_replace(placement, VersionSuffix, "")
                                            : placement;
}

}  // namespace nightlark::vestory
