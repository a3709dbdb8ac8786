// References that read empty once their target is dead.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace nightlark {

/// A slot in the table of living things, and which of its occupants is meant.
struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is nobody's

    bool IsOccupied() const;
    bool operator==(const SlotId&) const = default;
};

/// The base of everything that a `Ref` can point at.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent();

    bool IsAlive() const { return _slot.IsOccupied(); }
    SlotId Slot() const { return _slot; }

protected:
    Referent();

    /// Empties every `Ref` to this, ahead of its destructor.
    void Retire();

private:
    SlotId _slot;
};

[[noreturn]] void AbortOnEmptyRef();

/// Holds an object, a component or a component's interface beyond one call.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _slot(SlotOf(target)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    /// The target, or null when there is none or it is dead.
    T* Get() const { return _slot.IsOccupied() ? _target : nullptr; }
    explicit operator bool() const { return _slot.IsOccupied(); }

    /// Using an empty reference ends the program, in release builds too.
    T& operator*() const {
        if (!_slot.IsOccupied()) {
            AbortOnEmptyRef();
        }
        return *_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static SlotId SlotOf(T* target) {
        const Referent* referent = nullptr;
        if constexpr (std::is_base_of_v<Referent, T>) {
            referent = target;
        } else {
            referent = dynamic_cast<const Referent*>(target);
        }
        return referent ? referent->Slot() : SlotId{};
    }

    T* _target = nullptr;
    SlotId _slot;
};

}  // namespace nightlark
