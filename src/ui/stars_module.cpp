/*
 * Gathers the switch blocks afresh for each call and turns them on or off. Show() only lights
 * stars and leaves those past the amount as they are, so a lower count needs Hide() first.
 */
#include "ui/stars_module.h"

#include <algorithm>

#include "platform/game_object.h"
#include "ui/switch_block.h"

namespace {

void Collect(const eng::GameObject& o, std::vector<SwitchBlock*>& out) {
  // An object switched off cuts off its whole branch, so its stars are neither counted nor lit.
  if (!o.activeSelf()) return;
  if (auto* block = o.GetComponent<SwitchBlock>()) out.push_back(block);
  for (std::size_t i = 0; i < o.childCount(); ++i) Collect(o.Child(i), out);
}

}  // namespace

std::vector<SwitchBlock*> StarsModule::Blocks() const {
  std::vector<SwitchBlock*> blocks;
  Collect(gameObject(), blocks);
  return blocks;
}

// Each shown star is lit through its switch, so it changes its look and bursts.
void StarsModule::Show(int starsAmount) {
  const std::vector<SwitchBlock*> blocks = Blocks();
  // Asking for 5 with three blocks lights 3; a negative amount lights none.
  const auto lit = static_cast<std::size_t>(std::clamp(starsAmount, 0, int(blocks.size())));
  for (std::size_t i = 0; i < lit; ++i) {
    blocks[i]->SetEnabled(true);
    blocks[i]->enable(true);
  }
}

void StarsModule::Hide() {
  for (SwitchBlock* block : Blocks()) {
    block->SetEnabled(false);
    block->enable(false);
  }
}
