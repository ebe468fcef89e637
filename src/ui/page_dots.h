// Dots under a page view: the one of the page shown is lit.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/scroll_rect.h"
#include "platform/widgets.h"

class PageDots : public eng::Component {
 public:
  eng::Ref<eng::ScrollRect> view;
  std::vector<eng::Ref<eng::Image>> dots;
  std::string lit = "menu/dot_lit";
  std::string unlit = "menu/dot";

  void OnFrame() override;
};
