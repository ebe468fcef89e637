// The end dialogs offer the way back to the menu only when there is a menu to go back to.
#include <string>

#include "core/scene_names.h"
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

TEST_F(EndDialog, MenuButtonOnlyWhenTheMenuSceneExists) {
  for (std::string_view scene : {scenes::kLevel, scenes::kSurvival}) {
    LoadPlayScene(scene);
    EXPECT_TRUE(HasChild(GameOver(), "RetryButton")) << scene;
    EXPECT_FALSE(HasChild(GameOver(), "MenuButton")) << scene;
  }
  engine.RegisterScene(std::string(scenes::kStart), [](eng::Engine&) {});
  for (std::string_view scene : {scenes::kLevel, scenes::kSurvival}) {
    LoadPlayScene(scene);
    EXPECT_TRUE(HasChild(GameOver(), "MenuButton")) << scene;
  }
}

}  // namespace
