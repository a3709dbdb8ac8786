/*
 * Turns a line of a script into a closure that can be played later. ReadStep finds the first word
 * in Table and calls that row's reader, which takes its arguments from the shared Words and
 * returns a Step; whatever is then left on the line is a failure. Spelling, numbers and key names
 * are checked while reading, whereas controls and targets are looked up while playing, because
 * they depend on the game's state by then. The closures hold copies of what was read, since the
 * Words may be gone when they run.
 */
#include "script/commands.h"

#include <algorithm>
#include <array>

#include "driver/search.h"
#include "engine/base/parsing.h"
#include "engine/canvas/inspection.h"
#include "look.h"
#include "script/conditions.h"

namespace nightlark::playtest {
namespace {

// The help for `await` in Table states this number by hand, so change both together.
constexpr float DefaultPatience = 30;  // seconds

bool ReadSwitch(Words& words) {
    const std::string word = words.Take("on or off");
    if (word != "on" && word != "off") {
        throw Failure("expected on or off, but the line has \"{}\"", word);
    }
    return word == "on";
}

/// A control, or "x,y" in fractions of the screen.
std::function<Vec2(Session&)> ReadScreenPoint(Words& words) {
    const std::string name = words.Take("a control");
    // A name that parses as a vector is taken as a point, so 0.5,0.5 on a 1280 by 720 screen is
    // 640,360. Such a point takes no `beside`; the word would be left over and fail the line.
    if (const std::optional<Vec2> fraction = ParseVector<Vec2>(name)) {
        return [=](Session& session) { return *fraction * session.Device().screenSize; };
    }
    const std::string beside = words.Accept("beside") ? words.Take("a text") : "";
    return [=](Session& session) {
        return AwaitControl(session, name, [&] { return ControlsNamed(name, beside); });
    };
}

Step Save(Words& words) {
    const std::string json = words.TakeRest();
    if (!Json::Parse(json)) {
        throw Failure("expected a progress record in JSON");
    }
    return [=](Session& session) { session.ReplaceSave(json); };
}

Step Network(Words& words) {
    return [isOn = ReadSwitch(words)](Session& session) { session.Device().isReachable = isOn; };
}

Step AdFill(Words& words) {
    return [isOn = ReadSwitch(words)](Session& session) { session.SetAdFill(isOn); };
}

Step Restart(Words& /*words*/) {
    return [](Session& session) { session.Restart(); };
}

Step Wait(Words& words) {
    return [seconds = words.TakeNumber("seconds")](Session& session) { session.Run(seconds); };
}

Step Hold(Words& words) {
    const std::string name = words.Take("a key");
    const std::optional<Key> key = ParseEnum<Key>(name);
    if (!key) {
        throw Failure("there is no key \"{}\"", name);
    }
    return [=, seconds = words.TakeNumber("seconds")](Session& session) {
        // The key stays down for the whole run, and one more frame follows the release before the
        // next step starts.
        session.Device().Post(KeyChange{*key, true});
        session.Run(seconds);
        session.Device().Post(KeyChange{*key, false});
        session.RunFrame();
    };
}

Step TapControl(Words& words) {
    return [point = ReadScreenPoint(words)](Session& session) { Tap(session, point(session)); };
}

Step DragControl(Words& words) {
    const auto point = ReadScreenPoint(words);
    // Braces evaluate their items from left to right, which keeps the way right ahead of the way
    // up; as arguments in parentheses they would have no fixed order.
    const Vec2 way{words.TakeNumber("a way to the right"), words.TakeNumber("a way up")};
    const float seconds = words.IsEmpty() ? 0.3f : words.TakeNumber("seconds");
    return [=](Session& session) {
        // The way is scaled by the screen: `0 0.3` on 1280 by 720 is 0 across and 216 up.
        const Vec2 from = point(session);
        Drag(session, from, from + way * session.Device().screenSize, seconds);
    };
}

Step Act(Words& /*words*/) {
    return [](Session& session) { Pilot(session).TapAction(); };
}

/// A step that hands the pilot the target that the line names.
Step Piloting(const std::string& name, std::function<void(Pilot&, const Target&)> act) {
    return [=](Session& session) {
        // The target is located anew at each play, so under `repeat` one that has moved is found
        // again.
        Pilot pilot(session);
        act(pilot, pilot.Locate(name));
    };
}

Step Walk(Words& words) {
    const std::string name = words.Take("a target");
    const float within = words.IsEmpty() ? 0 : words.TakeNumber("metres");
    return Piloting(name,
                    [=](Pilot& pilot, const Target& target) { pilot.WalkTo(target, within); });
}

Step Aim(Words& words) {
    // std::function accepts a member function here and uses its first argument, the pilot, as the
    // object.
    return Piloting(words.Take("a target"), &Pilot::AimAt);
}

Step Approach(Words& words) {
    return Piloting(words.Take("a target"), &Pilot::Approach);
}

Step Use(Words& words) {
    return Piloting(words.Take("a target"), [](Pilot& pilot, const Target& target) {
        pilot.Approach(target);
        pilot.TapAction();
    });
}

Step Teleport(Words& words) {
    return Piloting(words.Take("a target"), [](Pilot& pilot, const Target& target) {
        pilot.Player().SetPosition(target.Foot());
    });
}

Step Enter(Words& words) {
    return [level = words.Take("a level")](Session& session) { Pilot(session).EnterLevel(level); };
}

Step Awaiting(Words& words, float patience) {
    // Reads from a copy, so the words stay in place for ReadCondition. A failure can then quote
    // the condition as it was written, along with any `within` part.
    const std::string wanted = Words(words).TakeRest();
    const Condition condition = ReadCondition(words);
    // Without patience `within` is not accepted, so `expect text Buy within 5` fails in ReadStep
    // for the words left over.
    const float seconds =
        patience > 0 && words.Accept("within") ? words.TakeNumber("seconds") : patience;
    return [=](Session& session) {
        if (!session.RunUntil([&] { return condition.holds(session); }, seconds)) {
            throw Failure("expected {}, but {}", wanted, condition.describe(session));
        }
    };
}

Step Expect(Words& words) {
    return Awaiting(words, 0);
}

Step Await(Words& words) {
    return Awaiting(words, DefaultPatience);
}

Step Repeat(Words& words) {
    // The count loses its fraction, so 2.7 plays twice, and zero or less plays nothing.
    const auto count = static_cast<int>(words.TakeNumber("a count"));
    // The inner ReadStep takes the rest of the line and checks its end. The nested command is read
    // once, and may itself be a `repeat`.
    return [=, step = ReadStep(words)](Session& session) {
        for (int i = 0; i < count; ++i) {
            step(session);
        }
    };
}

Step Print(Words& /*words*/) {
    return [](Session& session) {
        fmt::print("{:.1f} s, {}\n{}\nthe controls are:{}\nthe texts are:{}\n", session.Clock(),
                   DescribePose(), DescribeGuards(), Listed(DescribeControls()),
                   Listed(VisibleTexts()));
    };
}

Step Picture(Words& words) {
    return [file = words.Take("a file")](Session& session) {
        WritePicture(session.Screenshot(), file);
    };
}

// A new command needs a reader above and a row here. ReadStep finds names in these rows, and the
// help lists them in this order.
constexpr std::array Table{
    Command{"save", "JSON", "restart from this progress record", Save},
    Command{"network", "on|off", "set reachability (on)", Network},
    Command{"adfill", "on|off", "whether ads load (off)", AdFill},
    Command{"restart", "", "drop the game without warning and start it again", Restart},
    Command{"wait", "SECONDS", "let the game run", Wait},
    Command{"hold", "KEY SECONDS", "hold a key", Hold},
    Command{"tap", "CONTROL [beside TEXT]", "tap a control once it is within reach", TapControl},
    Command{"drag", "CONTROL RIGHT UP [SECONDS]", "drag by fractions of the screen", DragControl},
    Command{"act", "", "tap the action button", Act},
    Command{"walk", "TARGET [METRES]", "walk there with the stick, opening doors", Walk},
    Command{"aim", "TARGET", "look at it with the stick", Aim},
    Command{"approach", "TARGET", "walk to where it is within reach, and aim", Approach},
    Command{"use", "TARGET", "approach, then act", Use},
    Command{"enter", "LEVEL", "load a level without going through the map", Enter},
    Command{"teleport", "TARGET", "put the hero there", Teleport},
    Command{"expect", "CONDITION", "fail unless it holds now", Expect},
    Command{"await", "CONDITION [within SECONDS]", "wait for it (30 s)", Await},
    Command{"repeat", "COUNT COMMAND", "play a command so many times", Repeat},
    Command{"print", "", "the hero's pose, the guards, the controls and the texts", Print},
    Command{"picture", "FILE", "write the screen as a PNG", Picture},
};

}  // namespace

std::span<const Command> Commands() {
    return Table;
}

Step ReadStep(Words& words) {
    const std::string name = words.Take("a command");
    const auto* command = std::ranges::find(Table, name, &Command::name);
    if (command == Table.end()) {
        throw Failure("there is no command \"{}\"", name);
    }
    Step step = command->read(words);
    // Readers need not look for surplus words themselves: `act now` fails here.
    words.ExpectEnd();
    return step;
}

}  // namespace nightlark::playtest
