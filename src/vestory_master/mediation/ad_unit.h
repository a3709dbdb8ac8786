// One format of the mediation SDK: its id, its loads and retries, and the results of its shows.
#pragma once

#include <deque>
#include <vector>

#include "sdk/mediation/mediation_sdk.h"
#include "vestory_master/ads/ads_provider.h"

namespace nightlark::vestory {

/// Results and paid impressions wait in a queue until `Update`; an error is raised at once.
class AdUnit {
public:
    using Ids = AdsSettings::MediationSettings::UnitId;

    Event<const AdRevenueData&> OnRevenuePaid;
    /// With the placement and the message.
    Event<AdType, const std::string&, const std::string&> OnError;
    /// Its ad was closed, raised from the queue after the results of its show.
    Event<> OnClosed;

    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;
    virtual ~AdUnit() = default;

    const std::string& Id() const;
    bool IsIdValid() const { return !Id().empty(); }
    void SetAgeRestriction(bool isAgeRestriction) { _isAgeRestriction = isAgeRestriction; }
    /// Loads that have failed since the last one that did not.
    int RetryAttempt() const { return _retryAttempt; }

    /// A unit without an id stays silent for the whole run.
    void Initialize();
    /// Stops following the SDK, and drops those who listen for paid impressions.
    void Release();
    void Update();

    virtual void Load();
    virtual bool IsReady() const;
    /// The actions of an earlier show that never ended stay, and run too.
    void Show(AdAction shownAction, AdAction failedAction, const std::string& placement);
    virtual bool TryHide(AdAction /*successCallback*/) { return false; }

protected:
    AdUnit(AdType type, sdk::AdFormat format, Ids ids);

    virtual void InitializeInternal();
    virtual void ReleaseInternal() { _sdkEvents.clear(); }
    virtual void ShowInternal(const std::string& placement);
    virtual void OnLoadedEvent() { _retryAttempt = 0; }
    virtual void OnLoadFailedEvent(const std::string& unitId);
    virtual void OnHiddenEvent();
    virtual void SendAdError(const sdk::AdError& error, const sdk::AdInfo& ad);

    sdk::AdEvents& SdkEvents() const { return sdk::MediationSdk().EventsOf(_format); }
    void Follow(Subscription subscription) { _sdkEvents.push_back(std::move(subscription)); }
    void Enqueue(AdAction action) { _callbacksQueue.push_back(std::move(action)); }
    void OnShown() { EndShow(_shownActions); }
    /// Forgets the pending actions of the current show.
    void ReleaseCallbacks();
    void SendRevenue(const AdRevenueData& data);

    /// The event that is moved out takes its listeners with it, and leaves an empty one behind.
    template <class... Args>
    static void DropListeners(Event<Args...>& event) {
        const Event<Args...> dropped = std::move(event);
    }

private:
    void OnDisplayFailedEvent(const sdk::AdError& error, const sdk::AdInfo& ad);
    void OnRevenuePaidEvent(const std::string& unitId, const sdk::AdInfo& ad);
    /// Queues one set of pending actions and forgets both.
    void EndShow(const std::vector<AdAction>& actions);

    AdType _type;
    sdk::AdFormat _format;
    Ids _ids;
    bool _isAgeRestriction = false;
    int _retryAttempt = 0;
    std::vector<AdAction> _shownActions;
    std::vector<AdAction> _failedActions;
    std::deque<AdAction> _callbacksQueue;
    std::vector<Subscription> _sdkEvents;
};

}  // namespace nightlark::vestory
