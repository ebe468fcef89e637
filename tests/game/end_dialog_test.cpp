// The end dialogs offer the way back to the menu.
#include <string>

#include "core/scene_names.h"
#include "platform/button.h"
#include "play/check_heart.h"
#include "support/play_fixture.h"

namespace {

class EndDialog : public tt_test::PlayFixture {
 protected:
  bool HasChild(const eng::GameObject& o, const std::string& name) {
    for (std::size_t i = 0; i < o.childCount(); ++i)
      if (o.Child(i).name() == name) return true;
    return false;
  }
  const eng::GameObject& GameOver() {
    return *engine.FindComponent<CheckHeart>()->gameOverLevelDialog;
  }
};

TEST_F(EndDialog, MenuButtonGoesBackToTheMenu) {
  for (std::string_view scene : {scenes::kLevel, scenes::kSurvival}) {
    LoadPlayScene(scene);
    EXPECT_TRUE(HasChild(GameOver(), "RetryButton")) << scene;
    ASSERT_TRUE(HasChild(GameOver(), "MenuButton")) << scene;
    eng::Button* menu = nullptr;
    for (std::size_t i = 0; i < GameOver().childCount(); ++i)
      if (GameOver().Child(i).name() == "MenuButton")
        menu = GameOver().Child(i).GetComponent<eng::Button>();
    menu->Click();
    EXPECT_EQ(engine.activeSceneName(), scenes::kStart) << scene;
  }
}

}  // namespace
