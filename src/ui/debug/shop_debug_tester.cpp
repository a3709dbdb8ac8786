/*
 * Tries out purchases from the keyboard and logs the money and the item count after each action.
 * Start fetches the services and prints the first state, and Update maps the keys to the actions.
 */
#include "ui/debug/shop_debug_tester.h"

#include "core/progress/persistent_progress_service.h"
#include "core/progress/saved_progress.h"
#include "core/services/service_locator.h"
#include "core/static_data/shop_item_static_data.h"
#include "core/static_data/static_data_service.h"
#include "engine/device/input.h"
#include "gameplay/economy/shop_service.h"

namespace nightlark {

void ShopDebugTester::Describe(Fields& fields) {
    fields.Optional("shopItemId", _shopItemId);
    fields.Optional("moneyToAdd", _moneyToAdd);
}

void ShopDebugTester::Start() {
    const ServiceLocator& services = ServiceLocator::Container();
    _progressService = services.Single<IPersistentProgressService>();
    _shopService = services.Single<IShopService>();
    _saveLoadService = services.Single<ISaveLoadService>();
    // The only check of these pointers: the key actions use them unchecked, so the component turns
    // itself off if one is missing.
    if (!_progressService || !_progressService->Progress() || !_shopService || !_saveLoadService) {
        SetEnabled(false);
        return;
    }
    PrintState();
}

void ShopDebugTester::Update() {
    // The keys are tested one by one, so M and B pressed in the same frame add the money before
    // the purchase is tried.
    if (Input::WasKeyPressed(Key::M)) {
        AddMoney();
    }
    if (Input::WasKeyPressed(Key::B)) {
        Buy();
    }
    if (Input::WasKeyPressed(Key::P)) {
        PrintState();
    }
}

void ShopDebugTester::AddMoney() {
    _progressService->Progress()->AddMoney(_moneyToAdd);
    // Saved at once, whereas Buy makes no save of its own.
    _saveLoadService->SaveProgress();
    Log::Info("[ShopDebugTester] Added money: {0}", _moneyToAdd);
    PrintState();
}

void ShopDebugTester::Buy() {
    Log::Info("[ShopDebugTester] Buy result: {0}",
              _shopService->TryBuy(_shopItemId) ? "True" : "False");
    PrintState();
}

// Goes from the shop item's id to its offer, and from there to the type of special item that the
// progress counts. Static data that is missing, an unknown id and an offer without a special item
// all give 0, so a 0 in the log does not prove that the player owns none.
int ShopDebugTester::OwnedCount() const {
    const auto* staticData = ServiceLocator::Container().Single<IStaticDataService>();
    const ShopItemStaticData* offer = staticData ? staticData->ForShopItem(_shopItemId) : nullptr;
    if (!offer || !offer->SpecialItem()) {
        return 0;
    }
    return _progressService->Progress()->GetSpecialItemCount(offer->SpecialItem()->Type());
}

void ShopDebugTester::PrintState() const {
    Log::Info("[ShopDebugTester] Money: {0}", _progressService->Progress()->Money());
    Log::Info("[ShopDebugTester] {0} count: {1}", _shopItemId, OwnedCount());
}

}  // namespace nightlark
