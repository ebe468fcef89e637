/*
 * Settles the background number at creation, saves it and sets the matching picture.
 */
#include "ui/bg_random.h"

#include <string>

#include "core/saved_keys.h"
#include "platform/engine.h"

std::string BackgroundPicture(int index) {
  return "BG/BG" + std::to_string(index);
}

void BGRandom::OnCreate() {
  eng::Prefs& prefs = engine().prefs();
  indexBG = prefs.GetInt(keys::kIndexBG, indexBG);
  // With kBackgrounds at 3 this is Range(1, 4), whose upper end is left out.
  if (indexBG == 0) indexBG = engine().random().Range(1, kBackgrounds + 1);
  prefs.SetInt(keys::kIndexBG, indexBG);
  if (eng::Image* picture = BG.get()) picture->SetSprite(BackgroundPicture(indexBG));
}
