// Sells tools for money.
#pragma once

#include <string_view>

#include "core/services/service.h"

namespace nightlark {

class IPersistentProgressService;
class ISaveLoadService;
class IStaticDataService;
class ITutorialService;

// InvalidItem covers an unknown id, an offer without a tool and missing progress.
enum class ShopPurchaseResult { Success, NotEnoughMoney, StorageFull, InvalidItem };

/// Every argument is the id of an offer.
class IShopService : public IService {
public:
    // Drops the reason for a refusal; Buy returns it.
    virtual bool TryBuy(std::string_view id) = 0;
    virtual bool CanBuy(std::string_view id) const = 0;
    /// Also true when only the money is lacking, so that the tap can say so.
    virtual bool CanClickBuyButton(std::string_view id) const = 0;
    // Counted by the type of the tool, so offers of the same type share one count. An invalid
    // offer gives 0 too.
    virtual int GetOwnedCount(std::string_view id) const = 0;
    // A refusal leaves money and tools as they were, but is still reported when there is an event
    // sender.
    virtual ShopPurchaseResult Buy(std::string_view id) = 0;
};

// Keeps references to its services, which must outlive it, and no state of its own, so each answer
// reflects the progress at the time of the call.
class ShopService final : public IShopService {
public:
    ShopService(IPersistentProgressService& progressService, IStaticDataService& staticDataService,
                ISaveLoadService& saveLoadService, ITutorialService& tutorialService)
        : _progressService(progressService),
          _staticDataService(staticDataService),
          _saveLoadService(saveLoadService),
          _tutorialService(tutorialService) {}

    bool TryBuy(std::string_view id) override { return Buy(id) == ShopPurchaseResult::Success; }
    bool CanBuy(std::string_view id) const override {
        return Check(id) == ShopPurchaseResult::Success;
    }
    bool CanClickBuyButton(std::string_view id) const override;
    int GetOwnedCount(std::string_view id) const override;
    ShopPurchaseResult Buy(std::string_view id) override;

private:
    ShopPurchaseResult Check(std::string_view id) const;

    IPersistentProgressService& _progressService;
    IStaticDataService& _staticDataService;
    ISaveLoadService& _saveLoadService;
    ITutorialService& _tutorialService;
};

}  // namespace nightlark
