// Pictures rendered from the things themselves, for icons and cards.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/bitmap.h"

namespace nightlark {

// Both are kept for the life of the application. Ask while drawing, not while reading content.

/// A square portrait of the model or template at a resource path, on a clear background.
const Bitmap& ModelPicture(std::string_view modelPath);
/// A wide view of a scene, from the viewpoint that the scene sets for it.
const Bitmap& ScenePicture(std::string_view sceneName);

/// Where the build leaves that view.
std::string ScenePictureFile(std::string_view sceneName);

}  // namespace nightlark
