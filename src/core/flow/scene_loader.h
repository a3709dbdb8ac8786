// Loads a scene over a few frames and calls back.
#pragma once

#include <functional>
#include <string>

#include "engine/canvas/image.h"

namespace nightlark {

class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    /// The routine survives scene loads.
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
};

class SceneLoader {
public:
    explicit SceneLoader(IRoutineRunner& routineRunner) : _routineRunner(routineRunner) {}

    /// The active scene is not loaded again: `onLoaded` is called at once. Both extras may be
    /// empty.
    void Load(std::string name, Image* loadBar, std::function<void()> onLoaded);

private:
    IRoutineRunner& _routineRunner;
};

}  // namespace nightlark
