// Fingers on the virtual screen. Everything they do goes through the real hit test.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "driver/session.h"

namespace nightlark::playtest {

/// Down from its creation until it is dropped. The game sees each change in its next frame.
class Finger {
public:
    Finger(Session& session, Vec2 position);
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;
    ~Finger() { Post(PointerPhase::Up); }

    Vec2 Start() const { return _start; }
    Vec2 Position() const { return _position; }
    void MoveTo(Vec2 position);

private:
    void Post(PointerPhase phase);

    Session& _session;
    int _id;
    Vec2 _start;
    Vec2 _position;
};

using ControlSearch = std::function<std::vector<Object*>()>;

/// Waits a few seconds for one of the controls to be within reach and at rest, and answers where to
/// press it. `name` is for the failure.
Vec2 AwaitControl(Session& session, std::string_view name, const ControlSearch& search);

void Tap(Session& session, Vec2 position);
void Drag(Session& session, Vec2 from, Vec2 to, double seconds);

}  // namespace nightlark::playtest
