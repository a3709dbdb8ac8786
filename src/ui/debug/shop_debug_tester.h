// Keys for trying the shop: M adds money, B buys, P prints the state.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nightlark {

class IPersistentProgressService;
class ISaveLoadService;
class IShopService;

class ShopDebugTester final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    void AddMoney();
    void Buy();
    int OwnedCount() const;
    void PrintState() const;

    std::string _shopItemId = "lockpick";
    int _moneyToAdd = 500;
    IPersistentProgressService* _progressService = nullptr;
    IShopService* _shopService = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
};

}  // namespace nightlark
