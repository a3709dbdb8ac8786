/*
 * Loads each path that the content lists and stages the tree of each template or scene, so that
 * errors in loading and in building both surface. Every load runs as its own step in a Faults,
 * which lets the pass go on after a bad asset.
 */
#include "check.h"

#include <sstream>

#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "workbench.h"

namespace nightlark::playtest {
namespace {

void LoadAndBuild(const std::string& path) {
    const Asset& asset = Content::Current().Load(path);
    if (const auto* source = dynamic_cast<const Template*>(&asset)) {
        Destroy(World::Current().Stage(source->Root()));
    } else if (const auto* scene = dynamic_cast<const Scene*>(&asset)) {
        Destroy(World::Current().Stage(scene->Root()));
    }
}

}  // namespace

void Faults::Add(const std::string& fault) {
    // The set refuses a repeat, so a fault met through two assets is printed and counted once.
    if (_seen.insert(fault).second) {
        fmt::print(stderr, "{}\n", fault);
    }
}

void Faults::Attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const ContentError& error) {
        // One error can carry several faults, a line to each: "a\nb" counts as two.
        std::istringstream lines(error.what());
        for (std::string line; std::getline(lines, line);) {
            Add(line);
        }
    }
}

bool Check(const Options& options) {
    const Workbench workbench(options);
    Faults faults;
    const std::vector<std::string> paths = Content::Current().List("");
    for (const std::string& path : paths) {
        faults.Attempt([&] { LoadAndBuild(path); });
    }
    fmt::print("{} files, {} faults\n", paths.size(), faults.Count());
    return faults.Count() == 0;
}

}  // namespace nightlark::playtest
