/*
 * Sells tools by offer id, with Check as the one place that decides whether a purchase may go
 * ahead. CanBuy, CanClickBuyButton and Buy rely on it, so the button and the purchase follow the
 * same rules. Buy then moves the money and the tool, reports the purchase and saves.
 */
#include "gameplay/economy/shop_service.h"

#include "core/progress/persistent_progress_service.h"
#include "core/progress/saved_progress.h"
#include "core/static_data/static_data_service.h"
#include "monetization/event_sender.h"
#include "ui/tutorial/tutorial_service.h"

namespace nightlark {

bool ShopService::CanClickBuyButton(std::string_view id) const {
    return CanBuy(id) || Check(id) == ShopPurchaseResult::NotEnoughMoney;
}

int ShopService::GetOwnedCount(std::string_view id) const {
    const PlayerProgress* progress = _progressService.Progress();
    const ShopItemStaticData* offer = _staticDataService.ForShopItem(id);
    if (!progress || !offer || !offer->SpecialItem()) {
        return 0;
    }
    return progress->GetSpecialItemCount(offer->SpecialItem()->Type());
}

ShopPurchaseResult ShopService::Buy(std::string_view id) {
    PlayerProgress* progress = _progressService.Progress();
    const ShopItemStaticData* offer = _staticDataService.ForShopItem(id);
    auto* events = EventSender::Instance();

    const ShopPurchaseResult result = Check(id);
    if (result != ShopPurchaseResult::Success) {
        if (events) {
            // An unknown offer or missing progress also ends up here, so both are tested and
            // reported as 0.
            events->ReportShopItemBuyFailed(id, offer ? offer->Price() : 0,
                                            progress ? progress->Money() : 0, EnumName(result));
        }
        return result;
    }

    // Success from Check means that the progress, the offer and its tool exist and that the money
    // suffices, so none of it is tested again.
    progress->TrySpendMoney(offer->Price());
    progress->AddSpecialItem(offer->SpecialItem()->Type(), 1);
    if (events) {
        events->ReportShopItemBought(id, offer->Price(), progress->Money());
        events->ReportMoneySpent("shop", offer->Price(), progress->Money());
    }
    if (offer->SpecialItem()->UseType() == SpecialItemUseType::Lockpick) {
        _tutorialService.Report(TutorialEventType::LockpickBought);
    }
    _saveLoadService.SaveProgress();
    return result;
}

ShopPurchaseResult ShopService::Check(std::string_view id) const {
    const PlayerProgress* progress = _progressService.Progress();
    const ShopItemStaticData* offer = _staticDataService.ForShopItem(id);
    if (!progress || !offer || !offer->SpecialItem()) {
        return ShopPurchaseResult::InvalidItem;
    }
    // The limit comes before the price: with a maximum of 3 and 3 owned, the answer is
    // StorageFull, however little money there is.
    if (GetOwnedCount(id) >= offer->MaxCount()) {
        return ShopPurchaseResult::StorageFull;
    }
    // Exact money is enough: a price of 100 is met by 100, but not by 99.
    return progress->Money() < offer->Price() ? ShopPurchaseResult::NotEnoughMoney
                                              : ShopPurchaseResult::Success;
}

}  // namespace nightlark
