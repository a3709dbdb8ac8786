// Saves fill rate where a dim, a panel and its rows lie on top of one another.
#pragma once

#include "engine/render/painter/draw_list.h"

namespace nightlark {

/// Cuts out of each flat, upright quad whatever a later opaque one hides. The picture stays the same.
void RemoveOverdraw(DrawList& list);

}  // namespace nightlark
