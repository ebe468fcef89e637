// What the level-clear dialog says besides its score and stars, written while it is shown: the
// level's best stars, the brains the clear earned, and the moment of the last level (its own
// title, emblem, line and a shower of sparks).
#pragma once

#include <string_view>
#include <vector>

#include "core/saved_keys.h"
#include "platform/component.h"
#include "platform/particles.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class CheckHeart;

class ClearSummary : public eng::Component {
 public:
  static constexpr std::string_view kLastLevelLine = "Every level is yours. Try survival!";

  eng::Ref<CheckHeart> round;
  eng::Ref<eng::Text> brains;                   // "+2 brains", empty when the clear earned none
  std::vector<eng::Ref<eng::Image>> bestStars;  // lit up to the level's best
  eng::Ref<eng::Text> title;
  eng::Ref<eng::Text> line;  // the last level's line, empty on the others
  eng::Ref<eng::Image> emblem;
  eng::Ref<eng::ParticleSystem> burst;  // played once, at the last level
  int lastLevel = keys::kLevels;        // its title: "Level " + the number + " cleared!"

  void OnFrame() override;

 private:
  void ShowLastLevel();

  bool celebrated_ = false;
};
