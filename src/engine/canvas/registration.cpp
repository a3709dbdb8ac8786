/*
 * Hands a registry what the interface consists of: its component types, the fonts as an asset, and
 * the module through which held presses are cancelled. A new component type of the interface
 * belongs in this list too.
 */
#include "engine/canvas/registration.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/internal/canvas_module.h"
#include "engine/canvas/scroll_area.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_layout.h"
#include "engine/canvas/ui_outline.h"
#include "engine/scene/registry.h"

namespace nightlark {

void RegisterCanvas(Registry& registry) {
    registry.AddComponents<Canvas, UiRect, UiGroup, UiLayout, LayoutEntry, Image, UiOutline, Text,
                           Button, Toggle, ScrollArea>();
    registry.AddAssets<Fonts>();
    registry.AddModule<CanvasModule>();
}

}  // namespace nightlark
