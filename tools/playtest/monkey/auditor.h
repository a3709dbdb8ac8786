// Keeps the books on a running game: after every frame, each change must have its cause.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/session.h"

namespace nightlark {
class PickableItem;
class PlayerProgress;
}  // namespace nightlark

namespace nightlark::playtest {

/// The game broke one of its own rules.
class Violation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// It takes the session's events. A `Violation` comes out of the frame that broke the rule.
class Auditor {
public:
    explicit Auditor(Session& session);

    /// The game has been restarted, so it must come back with what it last saved.
    void NoteRestart();
    /// How often each event was reported. Missions are also counted by level, as in
    /// "mission_started Manor".
    const std::map<std::string, int>& Tally() const { return _tally; }

private:
    struct Purse {
        int money = 0;
        std::map<std::string, int> toolsByUse;
        std::set<std::string> claimedTasks;

        bool operator==(const Purse&) const = default;
    };

    struct KnownItem {
        Ref<PickableItem> item;
        std::string id;
        int price = 0;
    };

    void AuditFrame();
    void AuditArrival(Object& hero);
    /// Answers the worth of the items that are gone since the last frame.
    int AuditItems(bool isInHub);
    /// Follows what the hub keeps in the saved record, in the hub and away from it.
    void AuditStock(const std::set<std::string>& stock, bool isInHub);
    void AuditPurse(int soldValue);
    void AuditTime();
    void AuditPlace(const Object& hero) const;
    static Purse PurseOf(const PlayerProgress& progress);

    Session& _session;
    Subscription _frames;
    Subscription _logging;
    std::optional<std::string> _loggedError;
    std::map<std::string, int> _tally;

    Ref<Object> _hero;
    Vec3 _arrivalPoint;
    float _health = 0;
    std::vector<KnownItem> _items;
    std::optional<Purse> _purse;
    std::string _savedText;
    std::set<std::string> _hubStock;
    std::set<std::string>
        _haul;  // stored in the van by missions ended since the last save was read
    double _chestOpenedAt = -1000;
    double _timeRanAt = 0;
};

}  // namespace nightlark::playtest
