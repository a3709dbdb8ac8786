/*
 * Reads the words of a condition into a pair of closures, one that tests it against the running
 * game and one that says what is there instead. ReadCondition picks the reader by the first word.
 * The readers check the wording at once, but the closures look at the game anew at each call,
 * since a wait may test a condition many times. Testing for an event has an effect: the match
 * leaves the session's list, so a later test does not see it.
 */
#include "script/conditions.h"

#include <algorithm>
#include <map>
#include <span>

#include "driver/search.h"
#include "engine/base/parsing.h"
#include "engine/canvas/inspection.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "security/guards/enemy_ai.h"

namespace nightlark::playtest {
namespace {

constexpr std::size_t EventsToList = 12;

// Has no spaces, so a printed position can be used in a script as one word, as in `walk
// -1.80,0.00,6.90`.
std::string Written(Vec3 point) {
    return fmt::format("{:.2f},{:.2f},{:.2f}", point.x, point.y, point.z);
}

/// Follows keys and list positions that are joined by dots. `count` is the length of a list.
std::optional<Json> ValueAt(const Json& value, std::string_view path) {
    // For `a.1.b` the key is `a` and the rest `1.b`; then 1 picks the second item of a list, and
    // `b` a member of that. An empty path ends the walk at the value reached.
    if (path.empty()) {
        return value;
    }
    const std::string_view key = path.substr(0, path.find('.'));
    // The last key has no dot after it, so size + 1 would lie past the end, where substr throws;
    // min holds it at the end and leaves an empty rest.
    const std::string_view rest = path.substr(std::min(key.size() + 1, path.size()));
    const Json::Array* list = value.AsArray();
    if (!list) {
        const Json* member = value.Find(key);
        return member ? ValueAt(*member, rest) : std::nullopt;
    }
    // This applies to lists alone; elsewhere `count` is looked up as an ordinary key. Anything
    // after it in the path is ignored.
    if (key == "count") {
        return Json(static_cast<int>(list->size()));
    }
    const std::optional<std::size_t> index = ParseNumber<std::size_t>(key);
    return index && *index < list->size() ? ValueAt((*list)[*index], rest) : std::nullopt;
}

bool Equals(const Json& value, const std::string& word) {
    if (value.AsNumber()) {
        // Both sides are compared as floats, so a value stored with more precision still equals
        // its word, as with 0.1. A word that is no number gives an empty optional, which equals no
        // number.
        return ParseNumber<float>(word) == static_cast<float>(*value.AsNumber());
    }
    // Text is compared without its JSON quotes, other values as JSON writes them, so the word
    // `true` matches a true.
    return (value.AsText() ? *value.AsText() : value.Dump()) == word;
}

std::function<bool(const Json&)> ReadComparison(Words& words) {
    const std::string sign = words.Take("one of = < > has");
    if (sign == "<" || sign == ">") {
        return [sign, limit = words.TakeNumber("a number")](const Json& value) {
            // A value that is not a number fails both < and >, rather than stopping the script.
            return value.AsNumber() &&
                   (sign == "<" ? *value.AsNumber() < limit : *value.AsNumber() > limit);
        };
    }
    if (sign != "=" && sign != "has") {
        throw Failure("expected one of = < > has, but the line has \"{}\"", sign);
    }
    return [sign, word = words.Take("a value")](const Json& value) {
        // `has` searches the value's JSON text, keys and punctuation included, so `has 2` holds
        // for [12,3].
        return sign == "=" ? Equals(value, word) : value.Dump().find(word) != std::string::npos;
    };
}

Condition Saved(Words& words) {
    const auto read = [path = words.Take("a path")](Session& session) {
        const Json file = session.SavedFile();
        // The part under Progress wins; the top of the file is tried when the path is not found
        // there.
        const std::optional<Json> inProgress = ValueAt(file, "Progress." + path);
        return inProgress ? inProgress : ValueAt(file, path);
    };
    const auto compare = ReadComparison(words);
    return {[=](Session& session) {
                const std::optional<Json> value = read(session);
                // A missing value fails whatever the comparison, so with `no` in front the
                // condition holds for it.
                return value && compare(*value);
            },
            [=](Session& session) {
                const std::optional<Json> value = read(session);
                return value ? "it is " + value->Dump()
                             : "it is not in " + session.SavedFile().Dump();
            }};
}

/// An event counts once: the one that meets the condition is taken off the list.
Condition Reported(Words& words) {
    const std::string name = words.Take("an event's name");
    NamedList<std::string> wanted;
    while (words.Accept("with")) {
        const std::string key = words.Take("a parameter");
        // The key is taken in a statement of its own, because the arguments of one call are
        // evaluated in no fixed order.
        wanted.emplace_back(key, words.Take("its value"));
    }
    const auto matches = [=](const sdk::LoggedEvent& event) {
        // Without any `with` the list is empty, all_of is true and the name alone decides.
        return event.name == name && std::ranges::all_of(wanted, [&](const auto& parameter) {
                   const Json parameters = Json::Parse(event.parameters).value_or(Json());
                   const Json* value = parameters.Find(parameter.first);
                   return value && Equals(*value, parameter.second);
               });
    };
    return {[=](Session& session) {
                const auto event = std::ranges::find_if(session.events, matches);
                const bool wasReported = event != session.events.end();
                // Two `await event` lines for the same name thus need two events, and the first in
                // the list is used up first.
                if (wasReported) {
                    session.events.erase(event);
                }
                return wasReported;
            },
            [](Session& session) {
                const std::span<const sdk::LoggedEvent> events = session.events;
                std::vector<std::string> lines;
                // last() must not be asked for more than there is, hence the min: 5 events list 5,
                // and 40 list the last 12.
                for (const auto& event : events.last(std::min(events.size(), EventsToList))) {
                    lines.push_back(event.name + " " + event.parameters);
                }
                return "the latest other events are:" + Listed(lines);
            }};
}

Condition TextShown(Words& words) {
    return {[text = words.Take("a text")](Session&) {
                return std::ranges::any_of(VisibleTexts(), [&](const std::string& shown) {
                    return shown.find(text) != std::string::npos;
                });
            },
            [](Session&) { return "the texts are:" + Listed(VisibleTexts()); }};
}

Condition ControlShown(Words& words) {
    return {[name = words.Take("a control")](Session&) {
                // A control that exists but has no reachable point does not count as shown.
                return std::ranges::any_of(ControlsNamed(name), [](const Object* control) {
                    return ReachablePoint(*control).has_value();
                });
            },
            [](Session&) { return "the controls are:" + Listed(DescribeControls()); }};
}

Condition SceneOpen(Words& words) {
    return {[name = words.Take("a scene")](Session&) { return ActiveSceneName() == name; },
            [](Session&) { return "the scene is " + ActiveSceneName(); }};
}

Condition ObjectActive(Words& words) {
    const std::string name = words.Take("an object");
    return {[=](Session&) { return !ObjectsNamed(name).empty(); },
            [=](Session&) { return fmt::format("{} are active", ObjectsNamed(name).size()); }};
}

Condition Counted(Words& words) {
    const std::string name = words.Take("an object");
    // Unlike `object`, this asks for inactive objects too.
    const auto count = [=] { return ObjectsNamed(name, Inactive::Include).size(); };
    return {[=, wanted = words.TakeNumber("a number")](Session&) {
                return static_cast<float>(count()) == wanted;
            },
            [=](Session&) { return fmt::format("there are {}", count()); }};
}

Condition Near(Words& words) {
    const auto distance = [name = words.Take("a target")](Session& session) {
        Pilot pilot(session);
        // Located anew at each test, so a target that moves is followed.
        const Vec3 foot = pilot.Locate(name).Foot();
        return glm::distance(pilot.Player().Position(), foot);
    };
    const float limit = words.TakeNumber("metres");
    return {
        [=](Session& session) { return distance(session) <= limit; },
        [=](Session& session) { return fmt::format("it is {:.2f} m away", distance(session)); }};
}

Condition GuardIn(Words& words) {
    const std::string name = words.Take("a guard's state");
    const auto state = ParseEnum<EnemyAI::AIState>(name);
    if (!state) {
        throw Failure("a guard has no state \"{}\"", name);
    }
    const std::optional<std::string> place =
        words.Accept("near") ? std::optional(words.Take("a target")) : std::nullopt;
    const float limit = place ? words.TakeNumber("metres") : 0;
    return {[=](Session& session) {
                const std::optional<Vec3> foot =
                    place ? std::optional(Pilot(session).Locate(*place).Foot()) : std::nullopt;
                // One guard has to meet both the state and the distance; two that meet one each do
                // not add up.
                return std::ranges::any_of(FindAllInScene<EnemyAI>(), [&](const EnemyAI* guard) {
                    return guard->CurrentState() == state &&
                           (!foot || glm::distance(guard->Owner().Position(), *foot) <= limit);
                });
            },
            [](Session&) { return DescribeGuards(); }};
}

}  // namespace

Condition ReadCondition(Words& words) {
    static const std::map<std::string, Condition (*)(Words&)> Kinds{
        {"text", TextShown}, {"control", ControlShown}, {"scene", SceneOpen},
        {"event", Reported}, {"saved", Saved},          {"object", ObjectActive},
        {"near", Near},      {"guard", GuardIn},        {"count", Counted}};

    // Negation wraps the condition that follows, so it may be repeated. The description is passed
    // on unchanged, as it tells what is there either way.
    if (words.Accept("no") || words.Accept("not")) {
        const Condition opposite = ReadCondition(words);
        return {[=](Session& session) { return !opposite.holds(session); }, opposite.describe};
    }
    const std::string kind = words.Take("a condition");
    // Checked first so that a misspelt kind is a Failure with its name; at() alone would throw
    // std::out_of_range.
    if (!Kinds.contains(kind)) {
        throw Failure("there is no condition \"{}\"", kind);
    }
    return Kinds.at(kind)(words);
}

std::string DescribePose() {
    const Object* player = FindPlayer();
    if (!player || !Camera::Main()) {
        return fmt::format("scene {}, no hero", ActiveSceneName());
    }
    // The heading and pitch are the main camera's, while the position is the player's.
    const Vec3 angles = ToEuler(Camera::Main()->Owner().Rotation());
    return fmt::format("scene {}, hero at {}, yaw {:.0f}, pitch {:.0f}", ActiveSceneName(),
                       Written(player->Position()), angles.y, DeltaAngle(0, angles.x));
}

std::string DescribeGuards() {
    std::vector<std::string> lines;
    for (const EnemyAI* guard : FindAllInScene<EnemyAI>()) {
        lines.push_back(fmt::format("{} at {}", EnumName(guard->CurrentState()),
                                    Written(guard->Owner().Position())));
    }
    return "the guards are:" + Listed(lines);
}

}  // namespace nightlark::playtest
