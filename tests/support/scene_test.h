// The fixture of every test that needs a running application: the real engine and the shipped
// content on a virtual device.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/temporary_folder.h"
#include "engine/device/virtual_device.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace nightlark {

using namespace std::chrono_literals;

/// Starts with an empty world and an empty data folder. A logged error fails the test unless the
/// test takes it with `TakeErrors`.
class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    /// Drops the application without warning and makes a new one on the same device and files.
    void Restart();

    /// Instantiates a template written inline (without its `kind` line).
    Object& Build(const std::string& yaml, Object* parent = nullptr);

    void RunFrames(int count = 1);
    void Run(std::chrono::duration<double> time);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& holds,
                                std::chrono::duration<double> limit = 10s);

    /// Each of these takes one frame. Positions are pixels from the bottom left.
    void Press(Vec2 position, int finger = 0);
    void MoveTo(Vec2 position, int finger = 0);
    void Release(Vec2 position, int finger = 0);

    /// Draws one frame.
    Bitmap Screenshot();

    std::vector<std::string> TakeErrors();

    std::vector<std::string> logLines;
    /// Everything the game registers. A test may add components of its own at any time.
    Registry registry;
    TemporaryFolder dataFolder;
    VirtualDevice device;
    std::unique_ptr<Application> application;

private:
    std::vector<std::string> _errors;
    Subscription _logging;
    int _inlineTemplates = 0;
};

}  // namespace nightlark
