// Adds sound to an application.
#pragma once

namespace nightlark {

class Registry;

void RegisterAudio(Registry& registry);

}  // namespace nightlark
