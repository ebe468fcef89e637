// The save notice: each trouble of the store is told once, in its own words, for a few seconds
// (counted in real time, so a paused game shows it too), over every scene and through scene
// loads, one after another when there are several; touches pass through it.
#include "ui/save_notice.h"

#include <string>

#include "core/scene_names.h"
#include "platform/engine.h"
#include "platform/widgets.h"
#include "support/play_fixture.h"

namespace {

class SaveNoticeTest : public tt_test::PlayFixture {
 protected:
  SaveNotice& notice() const { return *engine.FindComponent<SaveNotice>(); }
  // What the notice says while it shows, or empty.
  std::string Shown() const {
    const eng::GameObject* shown = notice().notice.get();
    if (!shown || !shown->activeSelf()) return {};
    return notice().line->text();
  }
};

TEST_F(SaveNoticeTest, EachTroubleIsToldOnceForAFewSeconds) {
  Frames(2);
  EXPECT_EQ(Shown(), "") << "no trouble, no notice";

  prefs.Raise(eng::SaveTrouble::kCannotWrite);
  prefs.Raise(eng::SaveTrouble::kDamaged);
  engine.time().SetTimeScale(0);  // paused
  Frames(1);
  EXPECT_EQ(Shown(), SaveNotice::Says(eng::SaveTrouble::kDamaged));
  EXPECT_TRUE(eng::RaysPassThrough(*notice().notice.get()));
  Seconds(SaveNotice::kSeconds - 0.5f);
  EXPECT_EQ(Shown(), SaveNotice::Says(eng::SaveTrouble::kDamaged));
  Seconds(1);
  EXPECT_EQ(Shown(), SaveNotice::Says(eng::SaveTrouble::kCannotWrite)) << "the next one after";

  LoadPlayScene(scenes::kSurvival);
  EXPECT_EQ(Shown(), SaveNotice::Says(eng::SaveTrouble::kCannotWrite)) << "through the load";
  Seconds(SaveNotice::kSeconds + 0.5f);
  EXPECT_EQ(Shown(), "");
  prefs.Raise(eng::SaveTrouble::kDamaged);
  LoadPlayScene(scenes::kLevel);
  Seconds(1);
  EXPECT_EQ(Shown(), "") << "told once a run";

  prefs.Raise(eng::SaveTrouble::kAnotherCopy);
  Frames(1);
  EXPECT_EQ(Shown(), SaveNotice::Says(eng::SaveTrouble::kAnotherCopy));
  int notices = 0;
  for (eng::Component* c : engine.componentsInOrder())
    notices += c && c->Is<SaveNotice>() && !c->gameObject().removing();
  EXPECT_EQ(notices, 1);
}

}  // namespace
