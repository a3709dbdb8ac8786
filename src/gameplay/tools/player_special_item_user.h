// Uses the selected tool, through the handler of its use type.
#pragma once

#include <map>
#include <memory>

#include "gameplay/tools/special_item_use_handler.h"

namespace nightlark {

class SpecialItemHand;

class PlayerSpecialItemUser final : public Component {
public:
    bool HasItemInHand() const { return ActiveItem() != nullptr; }
    const SpecialItemStaticData* ActiveItem() const;
    /// `target` is what is in focus, and may be null.
    bool TryUse(IInteractable* target);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

    void Register(std::unique_ptr<ISpecialItemUseHandler> handler);

    Ref<SpecialItemHand> _hand;
    SpecialItemUseContext _context;
    std::map<SpecialItemUseType, std::unique_ptr<ISpecialItemUseHandler>> _handlers;
};

}  // namespace nightlark
