// How often the process has made the CPU wait for the GPU. A phone's GPU draws a frame behind, so
// each such wait inside a frame costs there what a software renderer never shows.
#pragma once

#include <cstdint>

namespace nightlark {

/// The calls so far that waited for the GPU, or would have if it were behind: a read of pixels into
/// memory, a finish, a wait for a fence that has not passed, and the result of a query that is not
/// in yet. A device's own wait for each frame that it draws off screen, and its screenshots, are
/// left out.
std::int64_t GpuWaits();

}  // namespace nightlark
