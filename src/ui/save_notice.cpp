/*
 * Polls the store's trouble bits and tells one untold trouble at a time, counting the notice down
 * before it looks for the next. A trouble is marked in shown_ as it is picked, so it is not told
 * twice.
 */
#include "ui/save_notice.h"

#include "platform/engine.h"

void SaveNotice::OnFirstFrame() {
  engine().KeepAcrossLoads(gameObject());
  int notices = 0;
  // The count takes in this component, so more than one means another notice is alive. Those being
  // removed are left out, or two copies could each give way to the other.
  for (eng::Component* c : engine().componentsInOrder())
    if (c && c->Is<SaveNotice>() && !c->gameObject().removing()) ++notices;
  if (notices > 1) engine().Remove(gameObject());
}

void SaveNotice::OnFrame() {
  if (gameObject().removing()) return;
  if (left_ > 0) {
    left_ -= engine().time().unscaledDeltaTime();
    if (left_ <= 0 && notice) notice->SetActive(false);
    return;
  }
  const unsigned untold = engine().prefs().troubles() & ~shown_;
  if (untold == 0) return;
  // Adding 1 to the complement negates the value, which leaves the lowest set bit: untold 6
  // (binary 110) gives 2.
  const unsigned first = untold & (~untold + 1);  // the lowest bit: the troubles in their order
  shown_ |= first;
  Show(static_cast<eng::SaveTrouble>(first));
}

void SaveNotice::Show(eng::SaveTrouble trouble) {
  if (eng::Text* text = line.get()) text->SetText(std::string(Says(trouble)));
  if (notice) notice->SetActive(true);
  left_ = kSeconds;
}

std::string_view SaveNotice::Says(eng::SaveTrouble trouble) {
  switch (trouble) {
    case eng::SaveTrouble::kDamaged:
      return "Your save was damaged: what could be read is kept";
    case eng::SaveTrouble::kNotASave:
      return "The save file cannot be used: progress is not kept";
    case eng::SaveTrouble::kAnotherCopy:
      return "The game is open elsewhere: progress here is not kept";
    case eng::SaveTrouble::kCannotWrite:
      return "The save cannot be written: progress is not kept for now";
  }
  return {};
}
