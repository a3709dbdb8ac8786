// The package starts itself, before the first scene and without any call from the game.
#pragma once

#include <string>

namespace nightlark::vestory {

struct Version {
    std::string version;  // empty until start-up

    static Version& Current();
};

class Startup {
public:
    /// Without the settings asset it throws a `ContentError`.
    static void OnLoad();
};

}  // namespace nightlark::vestory
