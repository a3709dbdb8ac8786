// What the jammer and the sleep dart act on.
#pragma once

namespace nightlark {

class IJammable {
public:
    virtual ~IJammable() = default;

    /// Switches its detection off for so many seconds.
    virtual void Jam(float duration) = 0;
};

class ISleepable {
public:
    virtual ~ISleepable() = default;

    /// Puts it to sleep for so many seconds.
    virtual void Sleep(float duration) = 0;
};

}  // namespace nightlark
