/*
 * Drives a real application on a virtual device, one frame at a time, and collects what it logs.
 * Time and input move on only through `RunFrames`, so a test controls exactly how far the game has
 * gone between two checks. Logged errors gather until `TakeErrors` empties the list, and whatever
 * remains fails the test in the destructor.
 */
#include "support/scene_test.h"

#include <cmath>

#include "app/setup.h"

namespace nightlark {

// Subscribes before the first `Restart`, so errors logged while the application starts are caught
// too.
SceneTest::SceneTest() : registry(GameRegistry()), device(dataFolder.Path()) {
    _logging = Log::Written().Subscribe([this](LogLevel level, std::string_view line) {
        logLines.emplace_back(line);
        if (level == LogLevel::Error) {
            _errors.emplace_back(line);
        }
    });
    Restart();
}

SceneTest::~SceneTest() {
    // Ends the application while the log is still heard, so that errors from its shutdown count.
    application.reset();
    EXPECT_THAT(_errors, testing::IsEmpty());
}

void SceneTest::Restart() {
    // Without this line the new application would be constructed while the old one is still alive.
    application.reset();
    application = std::make_unique<Application>(device, registry, DefaultSettings());
}

Object& SceneTest::Build(const std::string& yaml, Object* parent) {
    // The kind goes last, indented like the rest, so that errors give the text's own line numbers.
    const std::size_t first = std::min(yaml.find_first_not_of(" \n"), yaml.size());
    // For "\n  a: 1" the first character is at 3 and the newline at 0, so the indent is 2. Without
    // a newline `rfind` gives `npos`, which wraps to 0 when 1 is added.
    const std::size_t indent = first - (yaml.rfind('\n', first) + 1);
    const std::string path = fmt::format("Inline{}", ++_inlineTemplates);
    Content::Current().Provide(path, yaml + '\n' + std::string(indent, ' ') + "kind: Template");
    return Instantiate(Content::Current().Load<Template>(path), parent);
}

void SceneTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        application->RunFrame();
    }
}

void SceneTest::Run(std::chrono::duration<double> time) {
    // Rounds to the nearest frame: 0.5 s at 0.02 s a frame is 25 frames.
    RunFrames(static_cast<int>(std::lround(time.count() / device.frameTime)));
}

bool SceneTest::RunUntil(const std::function<bool()>& holds, std::chrono::duration<double> limit) {
    const double deadline = device.Clock() + limit.count();
    while (!holds()) {
        if (device.Clock() >= deadline) {
            return false;
        }
        RunFrames();
    }
    return true;
}

void SceneTest::Press(Vec2 position, int finger) {
    device.Post(PointerChange{finger, PointerPhase::Down, position});
    RunFrames();
}

void SceneTest::MoveTo(Vec2 position, int finger) {
    device.Post(PointerChange{finger, PointerPhase::Move, position});
    RunFrames();
}

void SceneTest::Release(Vec2 position, int finger) {
    device.Post(PointerChange{finger, PointerPhase::Up, position});
    RunFrames();
}

Bitmap SceneTest::Screenshot() {
    const bool wasDrawing = std::exchange(device.isDrawing, true);
    RunFrames();
    device.isDrawing = wasDrawing;
    return device.Screenshot();
}

std::vector<std::string> SceneTest::TakeErrors() {
    return std::exchange(_errors, {});
}

}  // namespace nightlark
