// Multicast events and the subscriptions that keep a listener on one.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace nightlark {

/// One listener's place on an event.
struct ListenerLink {
    bool isListening = true;
};

/// Keeps a listener on an event until it is dropped or overwritten. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<ListenerLink> link) : _link(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Cancel(); }

    void Cancel();

private:
    std::weak_ptr<ListenerLink> _link;
};

/// Calls its listeners at once, in the order they joined. During a raise a listener may join (it
/// hears the next raise), leave, raise the event again or destroy the event's owner.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) = delete;
    ~Event() {
        for (const auto& entry : _entries) {
            entry->isListening = false;
        }
    }

    Subscription Subscribe(Listener listener) {
        SubscribeForever(std::move(listener));
        return Subscription(_entries.back());
    }

    /// For a listener that is sure to be callable for as long as the event lives.
    void SubscribeForever(Listener listener) {
        std::erase_if(_entries, [](const auto& entry) { return !entry->isListening; });
        _entries.push_back(std::make_shared<Entry>(std::move(listener)));
    }

    void Raise(Args... args) const {
        // The copy keeps each listener alive even if one of them destroys this event.
        const auto entries = _entries;
        for (const auto& entry : entries) {
            if (entry->isListening) {
                entry->listener(args...);
            }
        }
    }

private:
    struct Entry : ListenerLink {
        explicit Entry(Listener function) : listener(std::move(function)) {}
        Listener listener;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace nightlark
