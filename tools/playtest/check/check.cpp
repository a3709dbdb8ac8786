/*
 * Checks the content in three stages: load and stage every asset, check the records, then enter
 * each level and prove it. All stages write to one Faults, which is printed only at the end, and a
 * stage with faults keeps the later ones from running.
 */
#include "check/check.h"

#include "check/level_proofs.h"
#include "check/records.h"
#include "check/staged_tree.h"
#include "driver/pilot.h"

namespace nightlark::playtest {
namespace {

void LoadAndBuild(const std::string& path) {
    const Asset& asset = Content::Current().Load(path);
    if (const auto* source = dynamic_cast<const Template*>(&asset)) {
        const StagedTree tree(source->Root());
    } else if (const auto* scene = dynamic_cast<const Scene*>(&asset)) {
        const StagedTree tree(scene->Root());
    }
}

// Turns a failure to enter into a content fault: Fail throws, the Attempt in Check notes it, and
// the proofs are skipped because the level is not open.
void EnterAndProve(Session& session, const LevelStaticData& level, Faults& faults) {
    try {
        Pilot(session).EnterLevel(level.LevelKey);
    } catch (const Failure& failure) {
        level.Fail(failure.what());
    }
    ProveOpenLevel(level, faults);
}

}  // namespace

bool Check(const Options& options) {
    Session session(options);
    session.ReplaceSave(R"({"Tutorial": {"IsCompleted": true}})");
    Faults faults;

    // Each stage leans on the one before, whose faults it would only repeat.
    const std::vector<std::string> paths = Content::Current().List("");
    for (const std::string& path : paths) {
        faults.Attempt([&] { LoadAndBuild(path); });
    }
    if (faults.All().empty()) {
        CheckRecords(faults);
    }
    if (faults.All().empty()) {
        for (const LevelStaticData* level : AllLevels()) {
            // With an attempt for each level, one that cannot be entered does not stop the rest.
            faults.Attempt([&] { EnterAndProve(session, *level, faults); });
        }
    }

    for (const std::string& fault : faults.All()) {
        fmt::print(stderr, "{}\n", fault);
    }
    fmt::print("{} files, {} faults\n", paths.size(), faults.All().size());
    return faults.All().empty();
}

}  // namespace nightlark::playtest
