// What the jammer and the dart do to their targets. Durations are in seconds.
#pragma once

namespace nightlark {

class IJammable {
public:
    virtual ~IJammable() = default;
    virtual void Jam(float duration) = 0;
};

class ISleepable {
public:
    virtual ~ISleepable() = default;
    virtual void Sleep(float duration) = 0;
};

}  // namespace nightlark
