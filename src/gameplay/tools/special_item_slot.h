// One slot of the tool bar: empty, or a tool with at least one use left.
#pragma once

#include "core/static_data/special_item_static_data.h"

namespace nightlark {

class SpecialItemSlot {
public:
    const SpecialItemStaticData* Item() const { return _item; }
    void SetItem(const SpecialItemStaticData* item) { _item = item; }
    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }
    bool HasItems() const { return _item && _count > 0; }
    bool IsEmpty() const { return !_item; }
    /// Tools are matched by their type.
    bool IsSameItem(const SpecialItemStaticData* item) const {
        return _item && item && _item->Type() == item->Type();
    }

    /// No tool, or a count of 0 or less, empties the slot.
    void Initialize(const SpecialItemStaticData* item, int count) {
        _item = count > 0 ? item : nullptr;
        _count = _item ? count : 0;
    }

    bool TryConsume() {
        if (!HasItems()) {
            return false;
        }
        Initialize(_item, _count - 1);
        return true;
    }

    void Clear() { Initialize(nullptr, 0); }

private:
    const SpecialItemStaticData* _item = nullptr;
    int _count = 0;
};

}  // namespace nightlark
