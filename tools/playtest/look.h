// `playtest look` and `playtest portraits`: pictures of content, taken without playing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/environment.h"
#include "options.h"
#include "workbench.h"

namespace nightlark::playtest {

struct LookRequest {
    std::string scene;
    std::string file;
    /// Each is a point to look from, then a point to look at.
    std::vector<std::array<float, 6>> views;
    /// Rooms to see from two opposite corners; "all" is every room, from one.
    std::vector<std::string> rooms;
    /// Heights at which to cut the scene open and see it from above.
    std::vector<float> plans;
};

/// Draws a staged scene at the size of the device's screen.
Bitmap Photograph(Workbench& workbench, Object& scene, const std::string& name,
                  const Viewpoint& viewpoint);

/// Writes the views side by side, after baking the scene if it has changed.
void Look(const Options& options, const LookRequest& request);

/// Writes the portraits of models and templates, named by their paths or their folders.
void WritePortraits(const Options& options, const std::vector<std::string>& paths,
                    const std::string& file);

void WritePicture(const Bitmap& picture, const std::string& file);

}  // namespace nightlark::playtest
