/*
 * Sets each dot's sprite every frame from the view's page; without a view, page 0 counts as shown.
 */
#include "ui/page_dots.h"

void PageDots::OnFrame() {
  const eng::ScrollRect* pages = view.get();
  const int shown = pages ? pages->page() : 0;
  for (std::size_t i = 0; i < dots.size(); ++i)
    if (eng::Image* dot = dots[i].get()) dot->SetSprite(static_cast<int>(i) == shown ? lit : unlit);
}
