/*
 * Plays the part of an ad service with placeholder views and a queue of delayed tasks. Loads and
 * full-screen shows post their outcome through Later, and Animate runs it on a later frame, so
 * callers learn the result from events. A full-screen ad must be loaded before each show, and one
 * card at a time is on the screen. Banners keep their settings by unit id and are shown without a
 * check for a load.
 */
#include "sdk/mediation/local_mediation.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/ui_rect.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "sdk/mediation/placeholder_ad.h"

namespace nightlark::sdk {
namespace {

Object& CreateView(std::string_view path) {
    Object& view = Instantiate(Content::Current().Load<Template>(path));
    KeepAcrossScenes(view);
    return view;
}

/// In fractions of the screen.
Vec2 CornerOf(BannerPosition position) {
    // The enum runs left to right, top row first: TopRight is 2, giving (1, 1), and BottomCenter
    // is 4, giving (0.5, 0).
    const int index = static_cast<int>(position);
    return {static_cast<float>(index % 3) / 2, position < BannerPosition::BottomLeft ? 1 : 0};
}

}  // namespace

LocalMediation& LocalMediation::Current() {
    return PerApplication<LocalMediation>();
}

void LocalMediation::Start(const std::string& /*key*/) {
    Later(0, [this] {
        _isInitialized = true;
        Initialized.Raise();
    });
}

void LocalMediation::Load(AdFormat format, const std::string& unitId) {
    Later(loadDelay, [this, format, unitId] { FinishLoad(format, unitId); });
}

void LocalMediation::FinishLoad(AdFormat format, const std::string& unitId) {
    // The connection and hasFill are read when the delay is over, so a change during the wait
    // decides the outcome.
    AdEvents& events = EventsOf(format);
    if (!CurrentDevice().IsInternetReachable()) {
        events.LoadFailed.Raise(unitId, {AdErrorCode::NoNetwork, "No connection"});
    } else if (!hasFill) {
        events.LoadFailed.Raise(unitId, {AdErrorCode::NoFill, "No ad to show"});
    } else {
        _loaded.emplace(format, unitId);
        events.Loaded.Raise(unitId, Describe(format, unitId, {}));
    }
}

bool LocalMediation::IsReady(AdFormat format, const std::string& unitId) const {
    return _loaded.contains({format, unitId});
}

void LocalMediation::Show(AdFormat format, const std::string& unitId,
                          const std::string& placement) {
    const AdInfo ad = Describe(format, unitId, placement);
    if (format == AdFormat::Banner) {
        ShowBanner(ad);
        return;
    }
    // Taken at once, not in the task: the ad is used up even if the show then fails, and a second
    // Show in the same frame finds nothing and ends in NotReady.
    const bool wasReady = _loaded.erase({format, unitId}) > 0;
    Later(0, [this, format, ad, wasReady] {
        const auto fail = [&](AdErrorCode code, std::string message) {
            EventsOf(format).DisplayFailed.Raise(ad.adUnitIdentifier, {code, std::move(message)},
                                                 ad);
        };
        if (!wasReady) {
            fail(AdErrorCode::NotReady, "No ad is loaded");
        } else if (_card) {
            fail(AdErrorCode::AlreadyShowing, "Another ad is on the screen");
        } else if (failsToDisplay) {
            fail(AdErrorCode::DisplayFailed, "The ad could not be displayed");
        } else {
            ShowCard(format, ad);
        }
    });
}

void LocalMediation::ShowCard(AdFormat format, const AdInfo& ad) {
    AdEvents& events = EventsOf(format);
    const bool isRewarded = format == AdFormat::Rewarded;
    _card = &CreateView(isRewarded ? RewardedAdPath : AdPath);

    auto& card = _card->Require<PlaceholderAd>();
    card.Clicked.SubscribeForever([&events, ad] { events.Clicked.Raise(ad.adUnitIdentifier, ad); });
    card.Closed.SubscribeForever([this, &events, ad, isRewarded](bool wasWatched) {
        // _card is not reset by hand; the next show relies on the reference reading as empty once
        // its object is destroyed.
        Destroy(*_card);
        Application::Current().SetCovered(false);
        if (isRewarded && wasWatched) {
            events.RewardReceived.Raise(ad.adUnitIdentifier, ad);
        }
        events.Hidden.Raise(ad.adUnitIdentifier, ad);
    });

    CancelHeldPresses();
    Application::Current().SetCovered(true);
    events.Displayed.Raise(ad.adUnitIdentifier, ad);
    events.RevenuePaid.Raise(ad.adUnitIdentifier, ad);
}

void LocalMediation::CreateBanner(const std::string& unitId, BannerPosition position) {
    const auto [entry, isNew] = _banners.try_emplace(unitId);
    Banner& banner = entry->second;
    banner.position = position;
    constexpr float RefreshInterval = 10;  // seconds
    // The reference stays good during the wait, since a std::map does not move its entries and
    // none is erased here. The flag is read when the task runs, so stopping the refresh also holds
    // back a queued load.
    Later(isNew ? loadDelay : RefreshInterval, [this, &banner, unitId] {
        if (banner.refreshes) {
            FinishLoad(AdFormat::Banner, unitId);
        }
    });
}

void LocalMediation::SetBannerParameter(const std::string& unitId, const std::string& key,
                                        const std::string& value) {
    if (key == "adaptive_banner") {
        _banners[unitId].isAdaptive = value != "false";
    }
}

void LocalMediation::SetBannerWidth(const std::string& unitId, int width) {
    _banners[unitId].width = width;
}

void LocalMediation::SetBannerBackground(const std::string& unitId, Color color) {
    _banners[unitId].background = color;
}

void LocalMediation::StopBannerAutoRefresh(const std::string& unitId) {
    _banners[unitId].refreshes = false;
}

void LocalMediation::ShowBanner(const AdInfo& ad) {
    Banner& banner = _banners[ad.adUnitIdentifier];
    // A banner already on the screen stays as it is; changed settings show once it is hidden and
    // shown again.
    if (banner.view) {
        return;
    }
    banner.view = &CreateView(BannerPath);
    Button& button = *banner.view->FindInChildren<Button>();
    button.Require<Image>().SetColor(banner.background);

    // Pixels per point over pixels per canvas unit. At density 2 and scale factor 4 a point is 0.5
    // units, so the height of 50 points becomes 25 units.
    const float unitsToPoint = ScreenDensity() / Canvas::ScaleFactor();
    UiRect& rect = UiRect::Of(button.Owner());
    rect.SetAnchors(CornerOf(banner.position), CornerOf(banner.position));
    rect.SetPivot(CornerOf(banner.position));
    rect.SetSize({banner.isAdaptive ? Canvas::Size().x : banner.width * unitsToPoint,
                  AdaptiveBannerHeight() * unitsToPoint});

    AdEvents& events = EventsOf(AdFormat::Banner);
    button.Clicked.SubscribeForever(
        [&events, ad] { events.Clicked.Raise(ad.adUnitIdentifier, ad); });
    Later(0, [&events, ad] { events.RevenuePaid.Raise(ad.adUnitIdentifier, ad); });
}

void LocalMediation::HideBanner(const std::string& unitId) {
    // Unlike the index operator, find adds no entry for an unknown id. The entry itself stays, so
    // its settings hold for the next show.
    if (const auto entry = _banners.find(unitId); entry != _banners.end() && entry->second.view) {
        Destroy(*entry->second.view);
    }
}

float LocalMediation::ScreenDensity() const {
    constexpr float PointsPerInch = 160;
    // A screen of 240 dots per inch gives 1.5; one below 160, or a reported 0, counts as 1.
    return std::max(1.0f, CurrentDevice().Screen().dotsPerInch / PointsPerInch);
}

void LocalMediation::Animate() {
    // A task may call Later, which appends to _tasks, so the loop walks a list taken out
    // beforehand. The frame test makes a task posted in frame 7 with no delay wait until frame 8
    // at the earliest.
    for (Task& task : std::exchange(_tasks, {})) {
        if (task.postedFrame < Time::Frame() && task.dueTime <= Time::Real()) {
            task.run();
        } else {
            _tasks.push_back(std::move(task));
        }
    }
}

void LocalMediation::Later(float delay, std::function<void()> task) {
    _tasks.push_back({Time::Real() + delay, Time::Frame(), std::move(task)});
}

AdInfo LocalMediation::Describe(AdFormat format, const std::string& unitId,
                                const std::string& placement) const {
    // Takes the revenue as it stands now, so a queued show keeps the figure from the moment Show
    // was called.
    return {.adUnitIdentifier = unitId,
            .format = std::string(EnumName(format)),
            .networkName = "Placeholder",
            .networkPlacement = "local",
            .placement = placement,
            .creativeIdentifier = "placeholder",
            .revenue = revenue,
            .revenuePrecision = "exact"};
}

}  // namespace nightlark::sdk
