// The look of the play scenes as rules: every HUD piece in the top strip and on the screen, no two
// pieces touching, and every text fitting its piece in the game font at the longest it gets
// (level 100, a five-digit score, the last wave, two-digit brains); the final-wave banner
// gone after its moment; the huge boss whole on the screen; every dialog holding its pieces inside
// its frame.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/render_list.h"
#include "platform/sprite.h"
#include "play/check_heart.h"
#include "play/check_multi_touch.h"
#include "play/monster_kinds.h"
#include "play/score.h"
#include "scenes/field_layout.h"
#include "scenes/hud_layout.h"
#include "scenes/monster_templates.h"
#include "support/panel_fit.h"
#include "support/play_fixture.h"
#include "ui/round_end_reason.h"
#include "ui/round_end_scores.h"
#include "ui/ui_manager.h"
#include "ui/ui_story_manager.h"
#include "waves/level_manager.h"
#include "waves/spawm_tranform_auto.h"
#include "waves/survival_manager.h"

namespace {

using eng::Rect;
using eng::RectTransform;

class PlayLook : public tt_test::PlayFixture {
 protected:
  // The HUD pieces on show, without the strip and the item bar's backing behind them.
  std::vector<const RectTransform*> Pieces() {
    std::vector<const RectTransform*> pieces;
    for (const auto& piece : engine.FindComponent<CheckMultiTouch>()->hudKeepClear)
      if (piece && piece->IsActiveAndEnabled() && piece->gameObject().name() != "HudStrip" &&
          piece->gameObject().name() != "ItemBarBack")
        pieces.push_back(piece.get());
    return pieces;
  }
  const RectTransform& Backing(std::string_view name) {
    for (const auto& piece : engine.FindComponent<CheckMultiTouch>()->hudKeepClear)
      if (piece->gameObject().name() == name) return *piece;
    throw std::runtime_error("no " + std::string(name));
  }
  const RectTransform& Strip() { return Backing("HudStrip"); }
  static bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y &&
           inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
  }
  // The label on the wave bar, and the best score on its plate, are meant to lie on them.
  static bool OnePiece(const RectTransform& a, const RectTransform& b) {
    const auto pair = [&](std::string_view label, std::string_view under) {
      return (a.gameObject().name() == label && b.gameObject().name() == under) ||
             (b.gameObject().name() == label && a.gameObject().name() == under);
    };
    return pair("WaveLabel", "WaveSlider") || pair("BestLabel", "BestPlate");
  }

  void ExpectLaidOut() {
    const std::vector<const RectTransform*> pieces = Pieces();
    ASSERT_GE(pieces.size(), 3u);  // time rush: score, clock, brains
    const Rect strip = Strip().CanvasRect();
    EXPECT_TRUE(Inside(strip, {{0, 0}, {720, 1280}}));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const Rect r = pieces[i]->CanvasRect();
      const std::string& name = pieces[i]->gameObject().name();
      EXPECT_TRUE(Inside(r, strip)) << name << " leaves the strip";
      for (std::size_t j = i + 1; j < pieces.size(); ++j) {
        if (OnePiece(*pieces[i], *pieces[j])) continue;
        EXPECT_FALSE(r.Overlaps(pieces[j]->CanvasRect()))
            << name << " touches " << pieces[j]->gameObject().name();
      }
      if (const auto* text = pieces[i]->gameObject().GetComponent<eng::Text>()) {
        const float widest =
            static_cast<float>(text->text().size()) * hud::kWidestGlyph * text->fontSize();
        EXPECT_LE(widest, r.size.x) << name << " \"" << text->text() << "\" overruns its piece";
      }
    }
  }
  eng::Text& Named(const std::string& name) {
    for (const RectTransform* piece : Pieces())
      if (piece->gameObject().name() == name) return *piece->gameObject().GetComponent<eng::Text>();
    throw std::runtime_error("no " + name);
  }
};

TEST_F(PlayLook, LevelPiecesNeverTouchFromLevelOneToAHundred) {
  for (int level : {1, 9, 10, 99, 100}) {
    SCOPED_TRACE(level);
    UIManager::level = level;
    LoadPlayScene(scenes::kLevel);
    CloseHoldingDialog();
    Score::score = 99999;
    auto* spawner = engine.FindWithTag(tags::kReSpawm)->GetComponent<SpawmTranformAuto>();
    spawner->countWave = spawner->levelManager->timesWaveInt - 1;  // the last but one wave
    Seconds(1);
    EXPECT_EQ(Named("LevelLabel").text(), "level " + std::to_string(level));
    EXPECT_EQ(Named("ScoreText").text(), "score 99999");
    ExpectLaidOut();
  }
}

// The camera draws the field between the strip and the item bar: a monster of the first spawn
// row is born under the strip, the field's top edge meets the strip's lower edge, and the heart
// line lies just over the bar, every monster's way down it in sight; items still hit in world
// units. On a taller screen the strip keeps to the top and the bar to the bottom and the field
// grows between them, as long as the walls stay in sight; a taller one still gives the rest to
// the strip and the bar.
TEST_F(PlayLook, FieldLiesBetweenTheStripAndTheBarOnEveryShape) {
  struct Case {
    eng::Vec2 screen;
    float canvas_height;
  } cases[] = {{{720, 1280}, 1280}, {{390, 844}, 1558}, {{360, 840}, 1680}, {{1280, 720}, 1280}};
  for (const Case& c : cases) {
    services.device.screen = c.screen;
    for (std::string_view scene : {scenes::kLevel, scenes::kSurvival, scenes::kTimeMode}) {
      SCOPED_TRACE(testing::Message() << scene << " on " << c.screen.x << "x" << c.screen.y);
      UIManager::level = 20;
      LoadPlayScene(scene);
      Frames(1);
      const Rect strip = Strip().CanvasRect();
      const Rect bar = Backing("ItemBarBack").CanvasRect();
      EXPECT_NEAR(strip.max().y, c.canvas_height, 0.5f);
      EXPECT_NEAR(bar.min.y, 0, 0.5f);
      const auto canvas_y = [&](float world_y) {
        return eng::ScreenToCanvas(ScreenOf({0, world_y}), c.screen).y;
      };
      EXPECT_GT(canvas_y(field::kGridFirstRowY), strip.min.y);
      EXPECT_NEAR(canvas_y(5), strip.min.y, 0.5f);
      const float heart_line = field::kHeartAreaY + field::kHeartAreaHeight / 2;
      EXPECT_GT(canvas_y(heart_line), bar.max().y);
      EXPECT_LT(canvas_y(heart_line), bar.max().y + 12);
      EXPECT_GE(engine.MainCamera()->halfWidth(), hud::kLeastHalfWidth - 1e-3f);
      // The edge markers keep their places in the world.
      EXPECT_NEAR(engine.FindWithTag(tags::kCheckUp)->position().y, 5 + 20.0f / 128, 1e-4f);
      EXPECT_NEAR(engine.FindWithTag(tags::kCheckDown)->position().y, -5 - 40.0f / 128, 1e-4f);
    }
  }
}

// A taller strip leaves no empty band under its rows: its extra height is shared out above,
// between and under them, in every mode.
TEST_F(PlayLook, ATallerStripSpreadsItsRows) {
  const auto gaps = [&](eng::Vec2 screen, std::string_view scene) {
    services.device.screen = screen;
    UIManager::level = 20;
    LoadPlayScene(scene);
    Frames(1);
    const Rect strip = Strip().CanvasRect();
    float top = strip.size.y, bottom = strip.size.y;  // the least of each gap
    for (const RectTransform* piece : Pieces()) {
      const Rect r = piece->CanvasRect();
      if (!Inside(r, strip)) continue;  // the item bar's pieces
      top = std::min(top, strip.max().y - r.max().y);
      bottom = std::min(bottom, r.min.y - strip.min.y);
    }
    return std::pair{top, bottom};
  };
  for (std::string_view scene : {scenes::kLevel, scenes::kSurvival, scenes::kTimeMode}) {
    SCOPED_TRACE(scene);
    const auto [top, bottom] = gaps({720, 1280}, scene);
    const auto [tall_top, tall_bottom] = gaps({360, 840}, scene);  // a canvas 1680 high
    const float extra = hud::FieldBandOn(1680).strip - hud::kStrip.size.y;
    ASSERT_GT(extra, 40);
    EXPECT_NEAR(tall_top - top, extra / 3, 0.5f);
    EXPECT_NEAR(tall_bottom - bottom, extra / 3, 0.5f);
  }
}

// Under the story dialog that holds the first wave back, the wave bar already reads the first wave
// out of the level's count.
TEST_F(PlayLook, WaveLabelReadsTheFirstWaveFromTheStart) {
  UIManager::level = 3;  // a story dialog opens before the first wave
  LoadPlayScene(scenes::kLevel);
  Frames(1);
  const int waves = engine.FindComponent<LevelManager>()->timesWaveInt;
  ASSERT_GT(waves, 1);
  EXPECT_EQ(Named("WaveLabel").text(), "wave 1/" + std::to_string(waves));
}

// The buttons of play are 48 CSS pixels across or more on a phone 390 pixels wide, on the screen,
// and the reward button's touch square clear of every item socket, in either hand's layout.
TEST_F(PlayLook, PlayButtonsAreLargeEnoughToTouchAndApart) {
  constexpr float kLeast = 48.0f * 720 / 390;
  for (int left_hand : {0, 1}) {
    SCOPED_TRACE(left_hand);
    prefs.SetInt(keys::kLeftHand, left_hand);
    LoadPlayScene(scenes::kLevel);
    const eng::GameObject* pause = UIStoryManager::_instance->pauseButton.get();
    ASSERT_NE(pause, nullptr);
    std::vector<const eng::GameObject*> buttons{pause};
    std::vector<Rect> sockets;
    const eng::GameObject& canvas = *engine.FindWithTag(tags::kCanvas);
    for (std::size_t i = 0; i < canvas.childCount(); ++i) {
      const eng::GameObject& child = canvas.Child(i);
      if (child.name() == "RewardItem") buttons.push_back(&child);
      if (child.name().ends_with("Slot"))
        sockets.push_back(child.GetComponent<RectTransform>()->CanvasRect());
    }
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_EQ(sockets.size(), 3u);
    for (const eng::GameObject* button : buttons) {
      const Rect r = button->GetComponent<RectTransform>()->CanvasRect();
      EXPECT_GE(std::min(r.size.x, r.size.y), kLeast) << button->name();
      EXPECT_TRUE(Inside(r, {{0, 0}, {720, 1280}})) << button->name();
    }
    const Rect reward = buttons[1]->GetComponent<RectTransform>()->CanvasRect();
    for (const Rect& socket : sockets) EXPECT_FALSE(reward.Overlaps(socket));
  }
}

// Both rows are full in the timed modes too: the best score stands where the level's wave bar
// does, and follows the running score once it beats the saved best.
TEST_F(PlayLook, EndlessModesPiecesNeverTouch) {
  prefs.SetInt(keys::HighScore(scenes::kSurvival), 99998);
  LoadPlayScene(scenes::kSurvival);
  Seconds(1);
  EXPECT_EQ(Named("BestLabel").text(), "best 99998");
  Score::score = 99999;
  Seconds(1);
  EXPECT_EQ(Named("BestLabel").text(), "best 99999");
  Named("LevelLabel").SetText("level 999");
  Named("BonusText").SetText("99");
  ExpectLaidOut();
  LoadPlayScene(scenes::kTimeMode);
  Score::score = 99999;
  Seconds(1);
  EXPECT_EQ(Named("Clock").text(), "1:29");
  EXPECT_EQ(Named("ModeLabel").text(), "time rush");
  Named("BonusText").SetText("99");
  ExpectLaidOut();
}

// The final-wave banner comes with the final wave, is gone two seconds later and stays gone
// for the rest of the wave.
TEST_F(PlayLook, FinalWaveBannerShowsForItsMomentOnly) {
  UIManager::level = 4;
  LoadPlayScene(scenes::kLevel);
  auto& spawner = *engine.FindWithTag(tags::kReSpawm)->GetComponent<SpawmTranformAuto>();
  eng::GameObject& banner = *spawner.finalWave;
  EXPECT_FALSE(banner.activeSelf());
  spawner.countWave = spawner.levelManager->timesWaveInt - 1;
  for (std::string_view tag : FieldKindTags())
    for (eng::GameObject* o : engine.FindAllWithTag(tag)) engine.RemoveNow(*o);
  Frames(2);
  ASSERT_TRUE(spawner.finalWaved);
  EXPECT_TRUE(banner.activeSelf());
  Seconds(1.5f);
  EXPECT_TRUE(banner.activeSelf());
  Seconds(0.6f);
  EXPECT_FALSE(banner.activeSelf());
  Seconds(5);
  EXPECT_FALSE(banner.activeSelf());
}

// A huge boss that comes in any column of the spawn grid (a follower can, above level 20)
// starts with its whole art on the screen; in the columns of a huge-boss wave it stays put.
TEST_F(PlayLook, HugeBossStartsWholeOnTheScreenInEveryColumn) {
  const templates::MonsterSet monsters = templates::BuildMonsterSet(tuning());
  const eng::Template& huge = monsters.bosses.at(SpawmTranformAuto::kHugeBoss);
  const float half_screen = engine.MainCamera()->orthographicSize * 720 / 1280;
  for (int column = 0; column < 6; ++column) {
    const float x = (static_cast<float>(column) - 2.5f) * field::kGridColumnGap;
    SCOPED_TRACE(x);
    eng::GameObject& boss = *engine.Instantiate(huge, {x, 3, 0}, 0);
    Frames(1);
    const float half_art = boss.GetComponent<eng::SpriteRenderer>()->size.x / 2;
    EXPECT_LE(std::abs(boss.position().x) + half_art, half_screen + 1e-4f);
    if (column == 1 || column == 4) {
      EXPECT_FLOAT_EQ(boss.position().x, x);
    }
    engine.RemoveNow(boss);
  }
}

// The game-over dialog says why the round was lost, under a title that fits it; a timed mode's
// dialog shows the round's score and the best at once, however the round ended, and in time
// rush the clock behind it stands still.
TEST_F(PlayLook, GameOverDialogSaysWhy) {
  struct Case {
    std::string_view scene;
    bool child;
    std::string_view why;
    std::string_view title;
  } cases[] = {{scenes::kLevel, false, RoundEndReason::kHearts, "Game over"},
               {scenes::kLevel, true, RoundEndReason::kChild, "Game over"},
               {scenes::kSurvival, false, RoundEndReason::kHearts, "Game over"},
               {scenes::kSurvival, true, RoundEndReason::kChild, "Game over"},
               {scenes::kTimeMode, true, RoundEndReason::kChild, "Game over"},
               {scenes::kTimeMode, false, RoundEndReason::kTime, "Time up"}};
  prefs.SetInt(keys::HighScore(scenes::kTimeMode), 93);
  prefs.SetInt(keys::HighScore(scenes::kSurvival), 40);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scene << " " << c.why);
    LoadPlayScene(c.scene);
    Score::score = 57;
    if (c.child) {
      SpawnKind(tags::kChild, {0, 0, 0});
      Frames(1);
      Tap({0, 0});
    } else if (c.scene == scenes::kTimeMode) {
      CheckHeart::timerDefault = 1;
    } else {
      CheckHeart::myheart = CheckHeart::kHearts;
    }
    Seconds(3);
    eng::GameObject& dialog = *engine.FindComponent<CheckHeart>()->gameOverLevelDialog;
    ASSERT_TRUE(dialog.ActiveInHierarchy());
    const auto* reason = dialog.GetComponentInChildren<RoundEndReason>();
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->text->text(), c.why);
    const auto* shown = dialog.GetComponentInChildren<RoundEndScores>();
    if (c.scene == scenes::kLevel) {
      EXPECT_EQ(shown, nullptr);
      continue;
    }
    EXPECT_EQ(reason->title->text(), c.title);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->scoreText->text(), "57");
    EXPECT_EQ(shown->bestText->text(), c.scene == scenes::kTimeMode ? "93" : "57");
    if (c.scene != scenes::kTimeMode || !c.child) continue;
    const std::string stopped = shown->stoppedClock->text();
    Seconds(2);
    EXPECT_TRUE(shown->stoppedClock->gameObject().activeSelf());
    EXPECT_FALSE(shown->clock->enabled());
    EXPECT_EQ(shown->stoppedClock->text(), stopped);
    EXPECT_NE(shown->clock->text(), stopped) << "the clock itself runs on";
  }
}

// A dropped item lies on the field: however high it is dropped, it is drawn under the HUD strip,
// as the monsters are, so the HUD stays readable over it.
TEST_F(PlayLook, DroppedItemsAreDrawnUnderTheHud) {
  const struct {
    std::string_view button, look;
  } items[] = {{tags::kMeatbtb, "items/meat_field"},
               {tags::kLightingbtb, "items/lighting_strike"},
               {tags::kBombbtb, "items/bomb_blast"},
               {tags::kBombbtb, "items/spark"}};
  for (const auto& item : items) {
    SCOPED_TRACE(item.look);
    LoadPlayScene(scenes::kLevel);
    CloseHoldingDialog();
    DropItem(item.button, {0, 4.4f});  // on the strip
    Seconds(0.1f);
    const std::vector<eng::DrawItem>& drawn = engine.renderList().items();
    const auto first = [&drawn](std::string_view sprite) {
      return std::find_if(drawn.begin(), drawn.end(),
                          [sprite](const eng::DrawItem& d) { return d.sprite.str() == sprite; });
    };
    ASSERT_NE(first(item.look), drawn.end()) << "the item is not drawn";
    ASSERT_NE(first("ui/hud_strip"), drawn.end());
    EXPECT_LT(first(item.look), first("ui/hud_strip"));
  }
}

// A kill shows the points it won just over it; a lightning strike flashes the whole screen once,
// fainter with less motion asked for, and a strike that follows within a third of a second does
// not flash again.
TEST_F(PlayLook, KillsShowTheirPointsAndStrikesFlash) {
  const auto drawn_alpha = [&](std::string_view sprite) {
    for (const eng::DrawItem& d : engine.renderList().items())
      if (d.sprite.str() == sprite) return d.color.a;
    return 0.0f;
  };
  for (int less_motion : {0, 1}) {
    SCOPED_TRACE(less_motion);
    prefs.SetInt(keys::kReduceMotion, less_motion);
    prefs.SetInt(keys::kCountLighting, 3);
    LoadPlayScene(scenes::kLevel);
    CloseHoldingDialog();
    SpawnKind(tags::kZombie, {1, 0, 0});
    const int before = Score::score;
    Tap({1, 0});
    const auto& pops = engine.FindComponent<CheckMultiTouch>()->scorePops;
    const auto shown = std::find_if(pops.begin(), pops.end(),
                                    [](const auto& pop) { return pop->gameObject().activeSelf(); });
    ASSERT_NE(shown, pops.end());
    EXPECT_EQ((*shown)->gameObject().GetComponent<eng::Text>()->text(),
              "+" + std::to_string(Score::score - before));
    const eng::Vec2 kill = eng::ScreenToCanvas(ScreenOf({1, 0}), device.screen);
    const Rect pop = (*shown)->CanvasRect();
    EXPECT_LT(std::abs(pop.center().x - kill.x), 120);
    EXPECT_GT(pop.center().y, kill.y);
    EXPECT_LT(pop.center().y, kill.y + 160);

    DropItem(tags::kLightingbtb, {0, 1});
    Frames(1);
    const float flash = drawn_alpha("ui/strike_flash");
    EXPECT_GT(flash, 0.1f);
    EXPECT_LE(flash, less_motion ? 0.2f : 0.5f);
    Seconds(0.2f);
    const float fading = drawn_alpha("ui/strike_flash");
    DropItem(tags::kLightingbtb, {0, -1});
    Frames(1);
    EXPECT_LE(drawn_alpha("ui/strike_flash"), fading)
        << "a second flash within a third of a second";
  }
}

// Every dialog of the play scenes (the stories, the missions, the lucky reward, the rate prompt,
// the pause and end dialogs, the timed modes' list of plates) holds its pictures and buttons
// inside its frame; only the end dialogs' emblem stands on the frame's top edge. The game-over
// dialogs' pieces stand clear of each other.
TEST_F(PlayLook, EveryDialogHoldsItsPiecesInsideItsFrame) {
  constexpr float kArtWidth = 600, kArtBorder = 40;  // the dialog panel's picture
  UIManager::level = 2;
  for (auto [scene, least] : {std::pair{scenes::kLevel, 12},  // seven stories, missions, lucky,
                              {scenes::kSurvival, 2},         // rate, pause, two ends
                              {scenes::kTimeMode, 2}}) {
    SCOPED_TRACE(scene);
    LoadPlayScene(scene);
    int panels = 0;
    for (eng::Component* c : engine.componentsInOrder()) {
      if (!c || !c->Is<RectTransform>() || c->gameObject().name() != "Panel") continue;
      SCOPED_TRACE(c->gameObject().parent()->name());
      std::vector<const RectTransform*> pieces;
      tt_test::CollectPieces(c->gameObject(), "Emblem", pieces);
      const Rect panel = static_cast<const RectTransform*>(c)->CanvasRect();
      tt_test::ExpectInsideFrame(tt_test::PanelFace(panel, kArtWidth, kArtBorder), pieces);
      if (c->gameObject().parent()->name() == "GameOverDialog")
        tt_test::ExpectApart(c->gameObject(), "Emblem");
      ++panels;
    }
    EXPECT_GE(panels, least);
  }
}

}  // namespace
