#include "progress/achivement_manager.h"

#include "platform/engine.h"
#include "platform/widgets.h"

void AchivementManager::OnCreate() {
  ReadCounters(engine().prefs(), ObjectInt);
  for (int k = 0; k < keys::kAchievementCounters; ++k)
    CheckActiveObject3(ObjectInt[static_cast<std::size_t>(k)], Objects(k), Thresholds(k));
}

// The badges are laid out at the unlocked picture's size, so the picture needs no resizing.
void AchivementManager::CheckActiveObject3(int objectInt, std::vector<eng::ObjectRef>& objectArray,
                                           const std::vector<int>& value) {
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (objectInt < value[i]) continue;
    for (std::size_t b = 0; b <= i && b < objectArray.size(); ++b)
      if (eng::GameObject* badge = objectArray[b].get())
        if (auto* image = badge->GetComponent<eng::Image>()) image->SetSprite(Unlock);
  }
}
