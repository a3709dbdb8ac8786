#include "bench.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <numeric>
#include <sstream>

#include "core/factories/game_factory.h"
#include "core/progress/data_extensions.h"
#include "core/services/service_locator.h"
#include "core/static_data/static_data_service.h"
#include "driver/pilot.h"
#include "driver/search.h"
#include "engine/base/files.h"
#include "engine/device/gpu_waits.h"
#include "engine/render/outline.h"
#include "engine/scene/world.h"
#include "gameplay/items/pickable_item.h"
#include "security/guards/enemy_ai.h"
#include "security/guards/enemy_attack_sequence.h"
#include "security/traps/security_camera_trap.h"

namespace nightlark::playtest {
namespace {

constexpr const char* Level = "Manor";
constexpr const char* AfterTheTutorial = R"({"Tutorial": {"IsCompleted": true}})";
constexpr double Patience = 120;  // seconds of game time

const Vec3 Hall{0, 0, 1};
/// The dining room, the kitchen, the conservatory, the library, the drawing room, the landing, the
/// gallery, the bedroom, and down the stairs and out to the drive.
const Vec3 Tour[] = {{-5.3f, 0, 5},   {-6, 0, 8.8f},   {1.8f, 0, 14},    {5.8f, 0, 8.8f}, {7, 0, 4},
                     {0, 3.2f, 9.3f}, {9, 3.2f, 3.2f}, {-7, 3.2f, 3.5f}, {2, 0, -9}};

/// Still views of the manor's front door from the hall, each with the door in focus, which show
/// what its outline costs: the door in plain view a metre ahead, seen past its jamb, of which less
/// than a fifth shows, and filling the screen from as near as the hero can stand. Each is measured
/// with the outline as focus leaves it, and the plain and the near view also with it switched off.
struct Still {
    std::string_view figure;
    Vec3 feet;
    Vec3 aim;
    bool isOutlined;
};
const Still Stills[] = {{"outline_off_ms", {0, 0, -1}, {0, 1.05f, -2}, false},
                        {"outline_plain_ms", {0, 0, -1}, {0, 1.05f, -2}, true},
                        {"outline_hidden_ms", {2.2f, 0, -1.6f}, {-0.45f, 1.05f, -2}, true},
                        {"outline_near_ms", {0.1f, 0, -1.62f}, {0.1f, 1.45f, -2}, true},
                        {"outline_near_off_ms", {0.1f, 0, -1.62f}, {0.1f, 1.45f, -2}, false}};
constexpr double StillSeconds = 1.5;

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - _start).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

double Percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(std::ceil(values.size() * percent / 100)) - 1];
}

double Mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

/// The number that stands `skipped` words after `mark` in one of the system's files on this
/// process.
double ProcessFigure(const std::string& file, std::string_view mark, int skipped) {
    const std::string text = ReadFile("/proc/self/" + file).value_or("");
    const std::size_t place = text.rfind(mark);
    if (place == std::string::npos) {
        throw Failure("expected \"{}\" in /proc/self/{}", mark, file);
    }
    std::istringstream words(text.substr(place + mark.size()));
    std::string word;
    for (int i = 0; i <= skipped; ++i) {
        words >> word;
    }
    return std::stod(word);
}

/// It includes the loading of libraries. The system rounds the start down to a hundredth of a
/// second.
double MillisecondsSinceProcessStart() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double start = ProcessFigure("stat", ")", 19) / sysconf(_SC_CLK_TCK);
    return (now.tv_sec + now.tv_nsec / 1e9 - start) * 1000;
}

double PeakMegabytes() {
    return ProcessFigure("status", "VmHWM:", 0) / 1024;
}

void Await(Session& session, std::string_view what, const std::function<bool()>& holds) {
    if (!session.RunUntil(holds, Patience)) {
        throw Failure("expected {}", what);
    }
}

void StartInHub(Session& session, const std::string& record) {
    session.ReplaceSave(record);
    Await(session, "the hub to open", [] { return FindPlayer() != nullptr; });
}

/// Answers the milliseconds up to the end of the level's first frame.
double EnterLevel(Session& session) {
    const Ref<Object> heroOfHub = FindPlayer();
    const Stopwatch watch;
    std::optional<double> loadTime;
    const Subscription watching = session.FrameEnded.Subscribe([&] {
        if (!loadTime && !heroOfHub && FindPlayer()) {
            loadTime = watch.Milliseconds();
        }
    });
    Pilot(session).EnterLevel(Level);
    return loadTime.value();
}

/// The copies of a guard start at different points of his round, and those of an item drop from
/// above the guards' rounds, where there is sure to be a floor.
void MultiplyGuardsAndItems(int factor) {
    auto& factory = ServiceLocator::Container().Registered<IGameFactory>();
    const LevelStaticData& level =
        *ServiceLocator::Container().Registered<IStaticDataService>().ForLevel(Level);
    std::vector<Vec3> floors;
    for (EnemySpawnerData guard : level.EnemySpawners) {
        std::vector<EnemyWaypointData>& round = guard.PatrolWaypoints;
        for (int copy = 1; copy < factor; ++copy) {
            std::rotate(round.begin(), round.begin() + 1, round.end());
            factory.CreateEnemySpawner(round.back().Position, guard.TypeId, round);
            floors.push_back(round.back().Position);
        }
    }
    const std::size_t copies = FindAllInScene<PickableItem>().size() * (factor - 1);
    for (std::size_t i = 0; i < copies; ++i) {
        const Vec3 offset = WorldUp + GameRandom().InsideUnitSphere() * 0.7f;
        factory.CreateItem(*level.Items[i % level.Items.size()], floors[i % floors.size()] + offset,
                           Quat());
    }
}

/// They see, chase and corner the hero as ever, but seize nobody, so that the walk goes on.
void WakeHarmlessGuards(Session& session) {
    for (EnemyAttackSequence* capture : FindAllInScene<EnemyAttackSequence>()) {
        capture->Construct(capture->Owner());
    }
    const bool wasDrawing = std::exchange(session.Device().isDrawing, false);
    Await(session, "the guards to wake", [] {
        return std::ranges::none_of(FindAllInScene<EnemyAI>(), [](const EnemyAI* guard) {
            return guard->CurrentState() == EnemyAI::AIState::Sleep;
        });
    });
    session.Device().isDrawing = wasDrawing;
}

void RaiseAlarm() {
    for (SecurityCameraTrap* camera : FindAllInScene<SecurityCameraTrap>()) {
        if (camera->TryActivate(FindPlayer()->Position())) {
            return;
        }
    }
    throw Failure("expected a camera that can raise the alarm");
}

/// Of the frames that `play` runs: the milliseconds of each, and how often they waited for the GPU
/// apart from the device's own wait for each. What it does between them is not counted.
struct Frames {
    std::vector<double> milliseconds;
    std::int64_t gpuWaits = 0;
};

Frames TimeFrames(Session& session, const std::function<void()>& play) {
    Frames frames;
    Stopwatch watch;
    std::int64_t waitsBefore = 0;
    const Subscription starting = session.FrameBegan.Subscribe([&] {
        watch = Stopwatch();
        waitsBefore = GpuWaits();
    });
    const Subscription stopping = session.FrameEnded.Subscribe([&] {
        frames.milliseconds.push_back(watch.Milliseconds());
        frames.gpuWaits += GpuWaits() - waitsBefore;
    });
    play();
    return frames;
}

void WalkTour(Session& session) {
    Pilot pilot(session);
    pilot.WalkTo({.name = "the hall", .point = Hall});
    RaiseAlarm();
    for (const Vec3& stop : Tour) {
        pilot.WalkTo({.name = fmt::format("{},{},{}", stop.x, stop.y, stop.z), .point = stop});
    }
}

/// The pilot does his thinking between the frames.
Frames Walk(Session& session) {
    WakeHarmlessGuards(session);
    return TimeFrames(session, [&] { WalkTour(session); });
}

/// Answers the median drawn frame of each still view, in a manor whose guards still sleep, and
/// adds their waits for the GPU to `gpuWaits`.
std::vector<double> StillFrames(Session& session, std::int64_t& gpuWaits) {
    session.Device().isDrawing = true;
    StartInHub(session, AfterTheTutorial);
    EnterLevel(session);
    Pilot pilot(session);
    Outline& door = ObjectsNamed("Front door/Leaf").at(0)->Require<Outline>();
    std::vector<double> medians;
    for (const Still& still : Stills) {
        pilot.Player().SetPosition(still.feet);
        pilot.AimAt({.name = std::string(still.figure), .point = still.aim});
        if (!door.IsEnabled()) {
            throw Failure("expected the front door in focus for {}", still.figure);
        }
        // Focus stays on the door, so nothing switches it back on before the bench does.
        door.SetEnabled(still.isOutlined);
        const Frames frames = TimeFrames(session, [&] { session.Run(StillSeconds); });
        door.SetEnabled(true);
        medians.push_back(Percentile(frames.milliseconds, 50));
        gpuWaits += frames.gpuWaits;
    }
    return medians;
}

double MeanUndrawnFrame(Session& session, int crowdFactor) {
    session.Device().isDrawing = false;
    StartInHub(session, AfterTheTutorial);
    EnterLevel(session);
    MultiplyGuardsAndItems(crowdFactor);
    return Mean(Walk(session).milliseconds);
}

/// Of a player who has done every task, owns every tool, and keeps two of each item about the hub.
std::string FullRecord() {
    const auto& records = ServiceLocator::Container().Registered<IStaticDataService>();
    PlayerProgress progress;
    progress.Tutorial.IsCompleted = true;
    progress.AddMoney(1'000'000);
    for (const TaskStaticData* task : records.ForTasks()) {
        progress.CompleteTask(task->Id());
    }
    for (const std::string_view tool : EnumNames<SpecialItemType>()) {
        progress.AddSpecialItem(*ParseEnum<SpecialItemType>(tool), 9);
    }
    for (int copy = 0; copy < 2; ++copy) {
        for (const ItemStaticData* item :
             Content::Current().LoadAll<ItemStaticData>("StaticData/Items")) {
            const Vec3 place = Vec3(0, 1.5f, 4) + GameRandom().InsideUnitSphere();
            progress.WorldItems.push_back({fmt::format("{:036}", progress.WorldItems.size()),
                                           item->Id(), "Hub",
                                           Vector3Extensions::AsVectorData(place)});
        }
    }
    return DataExtensions::ToJson(progress);
}

double MedianSave(Session& session) {
    StartInHub(session, FullRecord());
    std::vector<double> saves;
    for (int i = 0; i < 25; ++i) {
        session.Run(0.2);
        const Stopwatch watch;
        ServiceLocator::Container().Registered<ISaveLoadService>().SaveProgress();
        saves.push_back(watch.Milliseconds());
    }
    return Percentile(saves, 50);
}

}  // namespace

void Bench(const Options& options) {
    // Not among the system's temporary files, which may be in memory, where a sync costs nothing.
    const TemporaryFolder folder(options.dataFolder.empty() ? options.settings.bakedFolder
                                                            : options.dataFolder);
    Options own = options;
    own.dataFolder = folder.Path();
    Session session(own);

    session.Device().isDrawing = true;
    StartInHub(session, AfterTheTutorial);
    const double start = MillisecondsSinceProcessStart();
    session.Run(2);
    const double load = EnterLevel(session);
    const Frames walk = Walk(session);
    const double peak = PeakMegabytes();

    const double simulate = MeanUndrawnFrame(session, 1);
    const double crowded = MeanUndrawnFrame(session, 10);
    const double save = MedianSave(session);
    std::int64_t gpuWaits = walk.gpuWaits;
    const std::vector<double> stills = StillFrames(session, gpuWaits);

    fmt::print("frame_p50_ms {:.2f}\n", Percentile(walk.milliseconds, 50));
    fmt::print("frame_p99_ms {:.2f}\n", Percentile(walk.milliseconds, 99));
    fmt::print("simulate_ms {:.3f}\n", simulate);
    fmt::print("start_ms {:.0f}\n", start);
    fmt::print("load_ms {:.0f}\n", load);
    fmt::print("save_ms {:.2f}\n", save);
    fmt::print("peak_rss_mb {:.0f}\n", peak);
    fmt::print("growth_10x {:.1f}\n", crowded / simulate);
    for (std::size_t i = 0; i < stills.size(); ++i) {
        fmt::print("{} {:.2f}\n", Stills[i].figure, stills[i]);
    }
    fmt::print("frame_gpu_waits {}\n", gpuWaits);
}

}  // namespace nightlark::playtest
