// Every text of the menu and of the play scenes' dialogs, laid out in the game font as the desktop
// lays it out (one line drawn smaller where it would overrun its box, wrapped text broken to its
// width), stays readable on a phone and inside its box.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "core/scene_names.h"
#include "platform/widgets.h"
#include "support/menu_fixture.h"

namespace {

// The smallest text height, in reference pixels, that still reads well on a phone held upright
// (about 15 points on a screen 390 points wide).
constexpr float kReadable = 28;

class ReadableText : public tt_test::MenuFixture {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }
  void TearDown() override {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    MenuFixture::TearDown();
  }
  TTF_Font* Font(int pixels) {
    TTF_Font*& font = fonts_[pixels];
    if (!font) font = TTF_OpenFont(TT_DATA_DIR "/fonts/CherryBomb-Regular.otf", pixels);
    return font;
  }
  // Every text now built, as it is drawn: its size after shrinking, and inside its box.
  void ExpectEveryTextReadable() {
    int texts = 0;
    for (eng::Component* c : engine.componentsInOrder()) {
      if (!c || !c->Is<eng::Text>()) continue;
      const auto& text = *static_cast<const eng::Text*>(c);
      const auto* rect = text.gameObject().GetComponent<eng::RectTransform>();
      if (text.text().empty() || !rect) continue;
      SCOPED_TRACE(text.gameObject().name() + " \"" + text.text() + "\"");
      const eng::Vec2 box = rect->CanvasRect().size;
      TTF_Font* font = Font(static_cast<int>(text.fontSize()));
      ASSERT_NE(font, nullptr) << TTF_GetError();
      if (text.wrap()) {
        SDL_Surface* lines = TTF_RenderUTF8_Blended_Wrapped(
            font, text.text().c_str(), {255, 255, 255, 255}, static_cast<Uint32>(box.x));
        ASSERT_NE(lines, nullptr);
        EXPECT_LE(static_cast<float>(lines->h), box.y + 2) << "its lines overrun its box";
        SDL_FreeSurface(lines);
        EXPECT_GE(text.fontSize(), kReadable);
      } else {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, text.text().c_str(), &w, &h);
        const float shrunk = static_cast<float>(w) > box.x && text.shrinkToFit()
                                 ? text.fontSize() * box.x / static_cast<float>(w)
                                 : text.fontSize();
        EXPECT_GE(shrunk, kReadable) << "drawn at " << shrunk;
        if (!text.shrinkToFit()) {
          EXPECT_LE(static_cast<float>(w), box.x + 2) << "it overruns its box";
        }
      }
      ++texts;
    }
    EXPECT_GT(texts, 20);
  }

 private:
  std::map<int, TTF_Font*> fonts_;
};

TEST_F(ReadableText, EveryMenuText) {
  OpenMenu();
  ExpectEveryTextReadable();
}

TEST_F(ReadableText, EveryTextOfEachPlaySceneAndItsDialogs) {
  for (std::string_view scene : {scenes::kLevel, scenes::kSurvival, scenes::kTimeMode}) {
    SCOPED_TRACE(scene);
    LoadPlayScene(scene);
    ExpectEveryTextReadable();
  }
}

}  // namespace
