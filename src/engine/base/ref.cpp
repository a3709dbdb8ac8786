#include "engine/base/ref.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace nightlark {
namespace {

// The table belongs to the process, so that a Ref from an earlier application reads empty too.
std::vector<std::uint32_t> generations;
std::vector<std::uint32_t> vacantSlots;

}  // namespace

bool SlotId::IsOccupied() const {
    return generation != 0 && generations[index] == generation;
}

Referent::Referent() {
    if (vacantSlots.empty()) {
        _slot.index = static_cast<std::uint32_t>(generations.size());
        generations.push_back(1);
    } else {
        _slot.index = vacantSlots.back();
        vacantSlots.pop_back();
    }
    _slot.generation = generations[_slot.index];
}

Referent::~Referent() {
    Retire();
}

void Referent::Retire() {
    // A slot whose generation has wrapped round to 0 is never used again.
    if (IsAlive() && ++generations[_slot.index] != 0) {
        vacantSlots.push_back(_slot.index);
    }
}

void AbortOnEmptyRef() {
    std::fputs("An empty Ref was used.\n", stderr);
    std::abort();
}

}  // namespace nightlark
