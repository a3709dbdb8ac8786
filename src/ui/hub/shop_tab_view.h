// The computer's tool shop: one row for each offer.
#pragma once

#include <vector>

#include "ui/hub/shop_item_view.h"

namespace nightlark {

class IShopService;
class IStaticDataService;
class IUIFactory;

class ShopTabView final : public Component {
public:
    // Raised when the shop service refuses a purchase for lack of money, before the rows are
    // refreshed.
    Event<> NotEnoughMoney;

    void Construct(IShopService& shopService, const IStaticDataService& staticDataService,
                   IUIFactory& uiFactory);
    void Refresh();

    void Describe(Fields& fields) override;

private:
    void Buy(const std::string& id);

    Ref<Object> _content;
    // In the order of the static data, with skipped offers leaving no gap.
    std::vector<Ref<ShopItemView>> _itemViews;
    // Borrowed; set by Construct before any row exists to use it.
    IShopService* _shopService = nullptr;
};

}  // namespace nightlark
