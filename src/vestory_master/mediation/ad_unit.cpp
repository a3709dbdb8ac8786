/*
 * Follows the mediation SDK's events for one ad format and turns them into the results of shows.
 * Show stores a pair of actions, a hidden or failed ad picks one set of them, and the queue holds
 * that set until the owner calls Update. Each hidden or failed ad also asks for the next load.
 */
#include "vestory_master/mediation/ad_unit.h"

#include "vestory_master/ads/ads.h"
#include "vestory_master/utilities/routine_host.h"

namespace nightlark::vestory {
namespace {

constexpr float RetryDelay = 5;  // seconds of real time, however many loads have failed

Routine DelayActionRoutine(float seconds, AdAction action) {
    co_await RealSeconds{seconds};
    action();
}

// The amount is passed on as it comes, with the currency fixed to "USD".
AdRevenueData GetAdRevenueData(const std::string& unitId, const sdk::AdInfo& ad, AdType type) {
    AdRevenueData data(ad.revenue, "USD");
    data.adType = type;
    data.adNetwork = ad.networkName;
    data.adUnitId = unitId;
    data.placement = ad.placement;
    data.revenuePrecision = ad.revenuePrecision;
    data.networkName = ad.networkName;
    data.networkPlacement = ad.networkPlacement;
    data.adUnitIdentifier = ad.adUnitIdentifier;
    data.adFormat = ad.format;
    return data;
}

}  // namespace

AdUnit::AdUnit(AdType type, sdk::AdFormat format, Ids ids)
    : _type(type), _format(format), _ids(std::move(ids)) {}

const std::string& AdUnit::Id() const {
    // Chosen anew at each call, so a changed age restriction applies from the next load, check or
    // show.
    return _isAgeRestriction ? _ids.androidAgeRestricted : _ids.android;
}

void AdUnit::Initialize() {
    if (IsIdValid()) {
        InitializeInternal();
    }
}

void AdUnit::Release() {
    if (IsIdValid()) {
        DropListeners(OnRevenuePaid);
        ReleaseInternal();
    }
}

// Each run adds another set of subscriptions. A second one without a Release between them would
// handle every event twice.
void AdUnit::InitializeInternal() {
    sdk::AdEvents& events = SdkEvents();
    Follow(events.Loaded.Subscribe([this](auto&&...) { OnLoadedEvent(); }));
    Follow(events.LoadFailed.Subscribe([this](auto& id, auto&) { OnLoadFailedEvent(id); }));
    Follow(events.Hidden.Subscribe([this](auto&&...) { OnHiddenEvent(); }));
    Follow(events.DisplayFailed.Subscribe(
        [this](auto&, auto& error, auto& ad) { OnDisplayFailedEvent(error, ad); }));
    Follow(
        events.RevenuePaid.Subscribe([this](auto& id, auto& ad) { OnRevenuePaidEvent(id, ad); }));
}

void AdUnit::Update() {
    while (!_callbacksQueue.empty()) {
        // Taken off the queue before it runs, since an action may enqueue others; those run in
        // this same Update.
        const AdAction action = std::move(_callbacksQueue.front());
        _callbacksQueue.pop_front();
        CallIfSet(action);
    }
}

void AdUnit::Load() {
    sdk::MediationSdk().Load(_format, Id());
}

bool AdUnit::IsReady() const {
    return sdk::MediationSdk().IsReady(_format, Id());
}

void AdUnit::Show(AdAction shownAction, AdAction failedAction, const std::string& placement) {
    // Stored before ShowInternal, because a unit may end its show inside that call, as the banner
    // does.
    _shownActions.push_back(std::move(shownAction));
    _failedActions.push_back(std::move(failedAction));
    ShowInternal(placement);
}

void AdUnit::ShowInternal(const std::string& placement) {
    sdk::MediationSdk().Show(_format, Id(), placement);
}

void AdUnit::OnLoadFailedEvent(const std::string& unitId) {
    Ads::Log(fmt::format("{} ad load failed with id {}", EnumName(_type), unitId));
    ++_retryAttempt;
    RoutineHost::Run(DelayActionRoutine(RetryDelay, [this] { Load(); }));
}

void AdUnit::OnHiddenEvent() {
    Load();
    // The results go into the queue before OnClosed does, which fixes the order in which Update
    // runs them.
    OnShown();
    Enqueue([this] { OnClosed.Raise(); });
}

void AdUnit::OnDisplayFailedEvent(const sdk::AdError& error, const sdk::AdInfo& ad) {
    Load();
    // The failed actions wait for Update while the error below is raised at once, so OnError
    // listeners hear of the failure first.
    EndShow(_failedActions);
    SendAdError(error, ad);
}

void AdUnit::SendAdError(const sdk::AdError& error, const sdk::AdInfo& ad) {
    OnError.Raise(
        _type, ad.placement,
        fmt::format("{}     {}    {}", error.message, error.networkMessage, EnumName(error.code)));
}

void AdUnit::OnRevenuePaidEvent(const std::string& unitId, const sdk::AdInfo& ad) {
    SendRevenue(GetAdRevenueData(unitId, ad, _type));
}

void AdUnit::SendRevenue(const AdRevenueData& data) {
    Ads::Log("Enqueue " + data.ToString());
    Enqueue([this, data] { OnRevenuePaid.Raise(data); });
}

void AdUnit::EndShow(const std::vector<AdAction>& actions) {
    // The parameter refers to one of the two member lists, so it must be copied before
    // ReleaseCallbacks clears them. Clearing both is what keeps the other outcome from running.
    _callbacksQueue.insert(_callbacksQueue.end(), actions.begin(), actions.end());
    ReleaseCallbacks();
}

void AdUnit::ReleaseCallbacks() {
    _shownActions.clear();
    _failedActions.clear();
}

}  // namespace nightlark::vestory
