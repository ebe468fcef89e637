// How a picture of the canvas (720 across, 1280 or more high: eng::CanvasSizeFor) reaches into the
// bands that a window of another shape leaves around it: a picture over the whole screen covers the
// window, a strip along the whole width carries its outer edge on to the window's edges. Both front
// ends draw by it.
#pragma once

#include "platform/render_list.h"

namespace app {

enum BleedFlag : int {
  kBleedCover = 1,    // over the whole window, its shape kept (the scene's background art)
  kBleedStretch = 2,  // over the whole window, stretched (a dim, a flash)
  kBleedUp = 4,       // its top row carried up to the window's top
  kBleedDown = 8,     // its bottom row carried down to the window's bottom
  kBleedSides = 16,   // its outer columns carried out to the window's sides
};

// The bleed flags of a drawn item on a canvas `canvas_height` high (0 for world items, texts,
// clipped or turned pictures).
int BleedOf(const eng::DrawItem& item, float canvas_height);

}  // namespace app
