/*
 * Finds the three item buttons by tag on the first frame, then checks each one's stock every frame
 * to switch its dragging and its cover.
 */
#include "items/item_manager.h"

#include "core/tags.h"
#include "items/each_item.h"
#include "platform/engine.h"
#include "ui/ui_manager.h"

void ItemManager::OnFirstFrame() {
  meat = engine().FindWithTag(tags::kMeatbtb);
  lighting = engine().FindWithTag(tags::kLightingbtb);
  bomb = engine().FindWithTag(tags::kBombbtb);
}

void ItemManager::OnFrame() {
  Keep(meat.get(), UIManager::countMeat, isMeat);
  Keep(lighting.get(), UIManager::countLighting, isLighting);
  Keep(bomb.get(), UIManager::countBomb, isBomb);
}

void ItemManager::Keep(eng::GameObject* button, int count, bool& emptied) {
  if (!button) return;
  auto* item = button->GetComponent<EachItem>();
  eng::GameObject* cover = button->childCount() > 0 ? &button->Child(0) : nullptr;
  // With a stock of 0 this runs on one frame only, as `emptied` then blocks it; the branch for a
  // stock above 0 runs each frame and clears the flag for the next emptying.
  if (count < 1 && !emptied) {
    if (item) item->SetEnabled(false);
    if (cover) cover->SetActive(true);
    emptied = true;
  } else if (count > 0) {
    if (item) item->SetEnabled(true);
    if (cover) cover->SetActive(false);
    emptied = false;
  }
}
