/*
 * Builds a row for each usable offer and links the rows to the shop service. A click in a row
 * comes back as an id, goes to the service, and is followed by a refresh of the whole list. A
 * purchase refused for lack of money is passed on as an event, so this tab need not know the money
 * bar.
 */
#include "ui/hub/shop_tab_view.h"

#include "core/factories/ui_factory.h"
#include "core/static_data/shop_item_static_data.h"
#include "core/static_data/static_data_service.h"
#include "engine/scene/world.h"
#include "gameplay/economy/shop_service.h"

namespace nightlark {

void ShopTabView::Describe(Fields& fields) {
    fields.Required("content", _content);
}

void ShopTabView::Construct(IShopService& shopService, const IStaticDataService& staticDataService,
                            IUIFactory& uiFactory) {
    _shopService = &shopService;
    // Emptying the list before destroying its rows lets Construct run again without keeping
    // references to old ones.
    for (const Ref<ShopItemView>& row : std::exchange(_itemViews, {})) {
        Destroy(row->Owner());
    }
    for (const ShopItemStaticData* offer : staticDataService.ForShopItems()) {
        // Null entries and offers without a tool get no row.
        if (offer && offer->SpecialItem()) {
            ShopItemView& row = uiFactory.CreateShopItemView(_content.Get());
            row.Construct(*offer);
            Listen(row.BuyClicked, [this](const std::string& id) { Buy(id); });
            _itemViews.emplace_back(&row);
        }
    }
    Refresh();
}

void ShopTabView::Refresh() {
    for (const Ref<ShopItemView>& row : _itemViews) {
        const std::string id = row->ItemId();
        row->Refresh(_shopService->GetOwnedCount(id), _shopService->CanClickBuyButton(id));
    }
}

void ShopTabView::Buy(const std::string& id) {
    if (_shopService->Buy(id) == ShopPurchaseResult::NotEnoughMoney) {
        NotEnoughMoney.Raise();
    }
    // Done after any result, because one purchase can change what the other rows allow.
    Refresh();
}

}  // namespace nightlark
