// Chooses the play field's background once: the saved "indexBG", or on the first run a draw
// from 1 to 3 that is saved, so every later run shows the same picture "BG/BG<n>".
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class BGRandom : public eng::Component {
 public:
  static constexpr int kBackgrounds = 3;

  eng::Ref<eng::Image> BG;
  int indexBG = 0;  // the default number; 0 draws one

  void OnCreate() override;
};

// The picture of background number `index`.
std::string BackgroundPicture(int index);
