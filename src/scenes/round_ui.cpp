#include "scenes/round_ui.h"

#include <array>
#include <utility>

#include "core/effect_sound.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "play/score.h"
#include "scenes/animations.h"
#include "scenes/field_layout.h"
#include "scenes/play_field.h"
#include "scenes/widget_builders.h"
#include "ui/animation_cue.h"
#include "ui/background_music.h"
#include "ui/mode_high_scores.h"
#include "ui/round_buttons.h"
#include "ui/ui_manager.h"

namespace {

using widgets::AddText;
using widgets::AddWidget;

// Sounds, by the names the front end knows them.
const eng::AudioClip kGameOverClip{"game_over", 2.0f};
const eng::AudioClip kMusicClip{"music", 32.0f};
const eng::AudioClip kHeartLostClip{"heart_lost", 0.5f};
const eng::AudioClip kLevelClearClip{"level_clear", 2.0f};
const eng::AudioClip kStarClip{"star", 0.5f};

// Layout, in reference-screen units.
constexpr eng::Vec2 kHeartSize{72, 64};
constexpr float kHeartRightX = -60;  // the first heart lost is the rightmost
constexpr float kHeartGap = 84;
constexpr float kTopRowY = -60;
constexpr eng::Vec2 kScoreAt{200, -130};  // room for six-digit scores of the endless modes
constexpr eng::Vec2 kScoreSize{360, 56};
constexpr eng::Vec2 kClockSize{220, 80};
constexpr eng::Vec2 kDialogSize{600, 860};
constexpr float kTitleY = 320;
constexpr float kScoreLineY = 150;
constexpr float kStarsY = 30;
constexpr float kStarGap = 160;
constexpr eng::Vec2 kStarSize{130, 124};
constexpr float kFirstButtonY = -120;
constexpr float kButtonGap = 104;
constexpr eng::Vec2 kButtonSize{360, 88};
constexpr float kTitleFont = 56;
constexpr float kLineFont = 44;
constexpr float kClockFont = 56;
// The timed modes' dialog: two score columns, the list in two columns of five, two buttons.
constexpr float kColumnX = 140;
constexpr float kHeadingY = 250;
constexpr float kValueY = 196;
constexpr float kListHeadingY = 120;
constexpr float kFirstRowY = 70;
constexpr float kRowGap = 44;
constexpr int kRowsPerColumn = 5;
constexpr float kTimedFirstButtonY = -210;
constexpr float kHeadingFont = 32;
constexpr float kValueFont = 52;
constexpr float kRowFont = 34;

constexpr eng::Vec2 kCentre{0.5f, 0.5f};

// A hidden panel in the middle of the screen with its title.
eng::GameObject& AddDialog(eng::Engine& engine, eng::GameObject& canvas, std::string name,
                           std::string title) {
  eng::GameObject& dialog =
      AddWidget(engine, canvas, std::move(name), kCentre, {0, 0}, kDialogSize).gameObject();
  dialog.AddComponent<eng::Image>().sprite = "ui/panel";
  AddText(engine, dialog, "Title", kCentre, {0, kTitleY}, {kDialogSize.x, 80}, kTitleFont,
          std::move(title));
  dialog.SetActive(false);
  return dialog;
}

// The `row`th button from the top of a dialog, whose first button stands at `first_y`.
eng::GameObject& AddButton(eng::Engine& engine, eng::GameObject& dialog, int row, std::string label,
                           eng::GameObject& target, std::string action,
                           float first_y = kFirstButtonY) {
  const float y = first_y - static_cast<float>(row) * kButtonGap;
  eng::GameObject& o =
      AddWidget(engine, dialog, label + "Button", kCentre, {0, y}, kButtonSize).gameObject();
  o.AddComponent<eng::Image>().sprite = "ui/button";
  auto& button = o.AddComponent<eng::Button>();
  button.target = &target;
  button.action = std::move(action);
  eng::Text& text = AddText(engine, o, "Label", {0, 0}, {0, 0}, {0, 0}, kLineFont, label);
  text.gameObject().GetComponent<eng::RectTransform>()->anchorMax = {1, 1};  // fills the button
  return o;
}

// The way back to the menu, shown only once the game has a menu scene to go back to.
void AddMenuButton(eng::Engine& engine, eng::GameObject& dialog, int row, eng::GameObject& target,
                   std::string action, float first_y = kFirstButtonY) {
  if (engine.HasScene(scenes::kStart))
    AddButton(engine, dialog, row, "Menu", target, std::move(action), first_y);
}

eng::Ref<eng::AudioSource> AddSource(eng::GameObject& o, const eng::AudioClip& clip) {
  auto& source = o.AddComponent<eng::AudioSource>();
  source.clip = clip;
  return &source;
}

void AddStars(eng::Engine& engine, eng::GameObject& dialog, CheckHeart& round) {
  const std::array<eng::ObjectRef*, 3> stars{&round.start11, &round.start22, &round.start33};
  for (int i = 0; i < CheckHeart::kHearts; ++i) {
    const float x = static_cast<float>(i - 1) * kStarGap;
    const std::string n = std::to_string(i + 1);
    eng::GameObject& star =
        AddWidget(engine, dialog, "Star" + n, kCentre, {x, kStarsY}, kStarSize).gameObject();
    auto& image = star.AddComponent<eng::Image>();
    image.sprite = "ui/star_empty";
    *stars[static_cast<std::size_t>(i)] = &star;
    auto& cue = dialog.AddComponent<AnimationCue>("Star" + n);
    cue.source = AddSource(star, kStarClip);
    cue.image = &image;
    cue.sprite = "ui/star";
  }
}

void AddLevelClearDialog(eng::Engine& engine, eng::GameObject& canvas, CheckHeart& round,
                         eng::GameObject& level_manager) {
  eng::GameObject& dialog = AddDialog(engine, canvas, "LevelClearDialog", "Level clear");
  dialog.AddComponent<eng::Animator>().controller = anims::LevelClear(CheckHeart::kHearts);
  dialog.AddComponent<AnimationCue>("ClearSound").source = AddSource(dialog, kLevelClearClip);
  dialog.AddComponent<RoundButtons>();
  round.scoreDead =
      &AddText(engine, dialog, "Score", kCentre, {0, kScoreLineY}, {kDialogSize.x, 64}, kLineFont);
  AddStars(engine, dialog, round);
  AddButton(engine, dialog, 0, "Next", dialog, "NextLevel")
      .SetActive(UIManager::level < round_ui::kLastLevel);
  AddButton(engine, dialog, 1, "Retry", level_manager, "ReScence");
  AddMenuButton(engine, dialog, 2, level_manager, "BackScence");
  round.levelClearDialog = &dialog;
}

// A heading with the value under it; returns the value's text.
eng::Text& AddScoreColumn(eng::Engine& engine, eng::GameObject& dialog, const std::string& heading,
                          float x) {
  const eng::Vec2 size{kDialogSize.x / 2, 56};
  AddText(engine, dialog, heading + "Heading", kCentre, {x, kHeadingY}, size, kHeadingFont,
          heading);
  return AddText(engine, dialog, heading, kCentre, {x, kValueY}, size, kValueFont);
}

void AddHighScoreRows(eng::Engine& engine, eng::GameObject& dialog, Score& score) {
  AddText(engine, dialog, "ListHeading", kCentre, {0, kListHeadingY}, {kDialogSize.x, 48},
          kHeadingFont, "High scores");
  auto& rows = dialog.AddComponent<ModeHighScores>();
  rows.score = &score;
  for (int i = 0; i < round_ui::kHighScoreRows; ++i) {
    const float x = i < kRowsPerColumn ? -kColumnX : kColumnX;
    const float y = kFirstRowY - static_cast<float>(i % kRowsPerColumn) * kRowGap;
    rows.listText.emplace_back(&AddText(engine, dialog, "Row" + std::to_string(i), kCentre, {x, y},
                                        {kDialogSize.x / 2, 44}, kRowFont));
  }
}

}  // namespace

namespace round_ui {

CheckHeart& AddRoundController(eng::Engine& engine, eng::GameObject& spawner) {
  eng::GameObject& music = engine.CreateObject("CanvasMusic");
  AddSource(music, kMusicClip)->loop = true;
  music.AddComponent<BackgroundMusic>();
  eng::GameObject& area = engine.CreateObject("CheckHeart");
  area.SetPosition({0, field::kHeartAreaY, 0});
  auto& box = area.AddComponent<eng::BoxCollider>();
  box.size = {field::kHeartAreaWidth, field::kHeartAreaHeight};
  box.isTrigger = true;
  AddSource(area, kGameOverClip);
  auto& round = area.AddComponent<CheckHeart>();
  round.spawmm = &spawner;
  round.canvasMusic = &music;
  return round;
}

void AddHearts(eng::Engine& engine, eng::GameObject& canvas, CheckHeart& round) {
  for (int i = 0; i < CheckHeart::kHearts; ++i) {
    const float x = kHeartRightX - static_cast<float>(i) * kHeartGap;
    eng::RectTransform& rect =
        AddWidget(engine, canvas, "Heart" + std::to_string(i), {1, 1}, {x, kTopRowY}, kHeartSize);
    KeepBadgesClearOf(engine, rect);
    eng::GameObject& heart = rect.gameObject();
    heart.AddComponent<eng::Image>().sprite = "ui/heart";
    heart.AddComponent<eng::Animator>().controller = anims::Heart();
    heart.AddComponent<AnimationCue>("HeartLost").source = AddSource(heart, kHeartLostClip);
    round.heart.emplace_back(&heart);
  }
}

Score& AddScoreKeeper(eng::Engine& engine, eng::GameObject& canvas) {
  eng::GameObject& keeper = engine.CreateObject("Score");
  auto& score = keeper.AddComponent<Score>();
  score.txtScore = &AddText(engine, canvas, "ScoreText", {0, 1}, kScoreAt, kScoreSize, kLineFont);
  KeepBadgesClearOf(engine, *score.txtScore->gameObject().GetComponent<eng::RectTransform>());
  score.survivalInt.assign(kHighScoreRows, 0);
  score.timeRushInt.assign(kHighScoreRows, 0);
  score.checkMulti = engine.FindWithTag(tags::kMultiTouch);
  return score;
}

void AddClock(eng::Engine& engine, eng::GameObject& canvas, CheckHeart& round) {
  round.timerTXT =
      &AddText(engine, canvas, "Clock", {0.5f, 1}, {0, kTopRowY}, kClockSize, kClockFont);
  KeepBadgesClearOf(engine, *round.timerTXT->gameObject().GetComponent<eng::RectTransform>());
}

void AddLevelDialogs(eng::Engine& engine, eng::GameObject& canvas, CheckHeart& round,
                     eng::GameObject& level_manager) {
  eng::GameObject& over = AddDialog(engine, canvas, "GameOverDialog", "Game over");
  AddButton(engine, over, 0, "Retry", level_manager, "ReScence");
  AddMenuButton(engine, over, 1, level_manager, "BackScence");
  round.gameOverLevelDialog = &over;
  AddLevelClearDialog(engine, canvas, round, level_manager);
}

void AddTimedDialog(eng::Engine& engine, eng::GameObject& canvas, CheckHeart& round, Score& score,
                    std::string title) {
  eng::GameObject& over = AddDialog(engine, canvas, "GameOverDialog", std::move(title));
  over.AddComponent<RoundButtons>();
  score.txtScoreDie = &AddScoreColumn(engine, over, "Score", -kColumnX);
  score.txtHighScore = &AddScoreColumn(engine, over, "Best", kColumnX);
  AddHighScoreRows(engine, over, score);
  AddButton(engine, over, 0, "Retry", over, "RetryGame", kTimedFirstButtonY);
  AddMenuButton(engine, over, 1, over, "MenuGameSurvival", kTimedFirstButtonY);
  round.gameOverLevelDialog = &over;
}

}  // namespace round_ui
