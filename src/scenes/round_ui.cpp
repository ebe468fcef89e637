#include "scenes/round_ui.h"

#include <array>
#include <tuple>
#include <utility>
#include <vector>

#include "core/effect_sound.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "play/check_multi_touch.h"
#include "play/score.h"
#include "scenes/animations.h"
#include "scenes/dialog_builders.h"
#include "scenes/field_layout.h"
#include "scenes/hud.h"
#include "scenes/play_field.h"
#include "scenes/widget_builders.h"
#include "ui/animation_cue.h"
#include "ui/background_music.h"
#include "ui/clear_dialog_init.h"
#include "ui/mode_high_scores.h"
#include "ui/round_end_reason.h"
#include "ui/score_count_up.h"
#include "ui/screen_shake.h"
#include "ui/self_hide.h"
#include "ui/stars_module.h"
#include "ui/switch_block.h"
#include "ui/ui_manager.h"
#include "ui/ui_story_manager.h"

namespace {

using widgets::AddText;
using widgets::AddWidget;

// Sounds, by the names the front end knows them.
const eng::AudioClip kGameOverClip{"game_over", 2.0f};
const eng::AudioClip kMusicClip{"music", 32.0f};
const eng::AudioClip kHeartLostClip{"heart_lost", 0.5f};
const eng::AudioClip kLevelClearClip{"level_clear", 2.0f};
const eng::AudioClip kStarClip{"star", 0.5f};

constexpr float kHurtFlashSeconds = 0.4f;

// Layout, in reference-screen units.
constexpr eng::Vec2 kDialogSize = dialogs::kPanelSize;
constexpr float kScoreLineY = 150;
constexpr float kStarsY = 30;
constexpr float kStarGap = 160;
constexpr eng::Vec2 kStarSize{130, 124};
constexpr int kStarSparks = 14;
constexpr float kStarSparkSpeed = 320;
constexpr float kStarSparkSize = 30;
constexpr float kReasonY = 262;
constexpr float kReasonFont = 30;
constexpr eng::Color kReasonInk{1, 0.72f, 0.6f, 1};
constexpr float kLineFont = 44;
// The timed modes' dialog: two score columns, the list in two columns of five, two buttons.
constexpr float kColumnX = 140;
constexpr float kHeadingY = 214;
constexpr float kValueY = 164;
constexpr float kListHeadingY = 98;
constexpr float kFirstRowY = 52;
constexpr float kRowGap = 44;
constexpr int kRowsPerColumn = 5;
constexpr float kTimedFirstButtonY = -210;
constexpr float kHeadingFont = 32;
constexpr float kValueFont = 52;
constexpr float kRowFont = 34;

constexpr eng::Vec2 kCentre{0.5f, 0.5f};

// The way back to the menu, shown only once the game has a menu scene to go back to.
void AddMenuButton(eng::Engine& engine, eng::GameObject& panel, int row, UIStoryManager& story,
                   std::string action, float first_y = dialogs::kFirstButtonY) {
  if (engine.HasScene(scenes::kStart))
    dialogs::AddButton(engine, panel, row, "Menu", story.gameObject(), std::move(action), first_y);
}

eng::Ref<eng::AudioSource> AddSource(eng::GameObject& o, const eng::AudioClip& clip) {
  auto& source = o.AddComponent<eng::AudioSource>();
  source.clip = clip;
  return &source;
}

// A red rim over the whole screen that flashes, with a shake, when a heart is lost.
eng::GameObject& AddHurtFlash(eng::Engine& engine, eng::GameObject& canvas) {
  eng::GameObject& flash = engine.CreateObject("HurtFlash", &canvas);
  flash.SetActive(false);
  auto& rect = flash.AddComponent<eng::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  flash.AddComponent<eng::Image>().sprite = "ui/hurt_flash";
  flash.AddComponent<eng::CanvasGroup>().blocksRaycasts = false;
  flash.AddComponent<eng::Animator>().controller = anims::Flash(kHurtFlashSeconds, 0.9f);
  flash.AddComponent<SelfHide>();
  flash.AddComponent<ScreenShake>();
  return flash;
}

// A star of the level-clear dialog: dark until its switch lights it with a burst and a sound.
eng::GameObject& AddStar(eng::Engine& engine, eng::GameObject& row, int i) {
  const float x = static_cast<float>(i - 1) * kStarGap;
  eng::GameObject& star =
      AddWidget(engine, row, "Star" + std::to_string(i + 1), kCentre, {x, 0}, kStarSize)
          .gameObject();
  auto& block = star.AddComponent<SwitchBlock>();
  for (auto [name, sprite, state] :
       {std::tuple{"Off", "ui/star_empty", &block.stateOff}, {"On", "ui/star", &block.stateOn}}) {
    eng::GameObject& look = AddWidget(engine, star, name, kCentre, {0, 0}, kStarSize).gameObject();
    look.AddComponent<eng::Image>().sprite = sprite;
    *state = &look;
  }
  block.stateOn->SetActive(false);
  auto& burst = star.AddComponent<eng::ParticleSystem>();
  burst.sprite = "items/spark";
  burst.count = kStarSparks;
  burst.speed = kStarSparkSpeed;
  burst.size = kStarSparkSize;
  burst.SetEnabled(false);  // no burst as the dialog opens, only as the star lights
  block.particle = &burst;
  AddSource(star, kStarClip);
  return star;
}

void AddStars(eng::Engine& engine, eng::GameObject& panel, CheckHeart& round) {
  eng::GameObject& row =
      AddWidget(engine, panel, "Stars", kCentre, {0, kStarsY}, {kStarGap * 3, kStarSize.y})
          .gameObject();
  row.AddComponent<StarsModule>();
  const std::array<eng::ObjectRef*, 3> stars{&round.start11, &round.start22, &round.start33};
  for (int i = 0; i < CheckHeart::kHearts; ++i)
    *stars[static_cast<std::size_t>(i)] = &AddStar(engine, row, i);
}

void AddLevelClearDialog(eng::Engine& engine, eng::GameObject& canvas, CheckHeart& round,
                         UIStoryManager& story) {
  std::vector<std::string> triggers;
  for (int i = 1; i <= CheckHeart::kHearts; ++i) triggers.push_back("Start" + std::to_string(i));
  dialogs::Built d =
      dialogs::Add<ClearDialogInit>(engine, canvas, "LevelClearDialog", "Level clear",
                                    dialogs::kPanelSize, triggers, "ClearSound");
  d.dialog.AddComponent<AnimationCue>("ClearSound").source = AddSource(d.dialog, kLevelClearClip);
  round.scoreDead = &AddText(engine, d.panel, "Score", kCentre, {0, kScoreLineY},
                             {dialogs::kPanelSize.x, 64}, kLineFont);
  AddStars(engine, d.panel, round);
  // The last level has no next one.
  dialogs::AddButton(engine, d.panel, 0, "Next", story.gameObject(), "NextLevel")
      .SetActive(UIManager::level < round_ui::kLastLevel);
  dialogs::AddButton(engine, d.panel, 1, "Retry", story.gameObject(), "Restart");
  AddMenuButton(engine, d.panel, 2, story, "MenuLevel");
  round.levelClearDialog = &d.dialog;
}

// Under the title of a game-over dialog: why the round was lost.
void AddReason(eng::Engine& engine, eng::GameObject& panel) {
  auto& reason = panel.AddComponent<RoundEndReason>();
  reason.text =
      &AddText(engine, panel, "Reason", kCentre, {0, kReasonY}, {kDialogSize.x, 48}, kReasonFont);
  reason.text->color = kReasonInk;
  if (eng::GameObject* touch = engine.FindWithTag(tags::kMultiTouch))
    reason.touch = touch->GetComponent<CheckMultiTouch>();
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
  eng::GameObject& flash = AddHurtFlash(engine, canvas);
  for (int i = 0; i < CheckHeart::kHearts; ++i) {
    const float dx = -static_cast<float>(i) * hud::kHeartGap;
    eng::RectTransform& rect =
        hud::AddSlot(engine, canvas, "Heart" + std::to_string(i), hud::kHeart, dx);
    KeepBadgesClearOf(engine, rect);
    eng::GameObject& heart = rect.gameObject();
    heart.AddComponent<eng::Image>().sprite = "ui/heart";
    heart.AddComponent<eng::Animator>().controller = anims::Heart();
    auto& cue = heart.AddComponent<AnimationCue>("HeartLost");
    cue.source = AddSource(heart, kHeartLostClip);
    cue.flash = &flash;
    round.heart.emplace_back(&heart);
  }
}

Score& AddScoreKeeper(eng::Engine& engine, eng::GameObject& canvas) {
  eng::GameObject& keeper = engine.CreateObject("Score");
  auto& score = keeper.AddComponent<Score>();
  score.txtScore =
      &hud::AddSlotText(engine, canvas, "ScoreText", hud::kScore, eng::Text::Align::Left);
  keeper.AddComponent<ScoreCountUp>().text = score.txtScore;
  score.survivalInt.assign(kHighScoreRows, 0);
  score.timeRushInt.assign(kHighScoreRows, 0);
  score.checkMulti = engine.FindWithTag(tags::kMultiTouch);
  return score;
}

void AddClock(eng::Engine& engine, eng::GameObject& canvas, CheckHeart& round) {
  round.timerTXT =
      &hud::AddSlotText(engine, canvas, "Clock", hud::kClock, eng::Text::Align::Center);
}

void AddLevelDialogs(eng::Engine& engine, eng::GameObject& canvas, CheckHeart& round,
                     UIStoryManager& story) {
  dialogs::Built over = dialogs::Add<Dialog>(engine, canvas, "GameOverDialog", "Game over");
  AddReason(engine, over.panel);
  dialogs::AddButton(engine, over.panel, 0, "Retry", story.gameObject(), "Restart");
  AddMenuButton(engine, over.panel, 1, story, "MenuLevel");
  round.gameOverLevelDialog = &over.dialog;
  AddLevelClearDialog(engine, canvas, round, story);
}

void AddTimedDialog(eng::Engine& engine, eng::GameObject& canvas, CheckHeart& round, Score& score,
                    std::string title, UIStoryManager& story) {
  dialogs::Built over = dialogs::Add<Dialog>(engine, canvas, "GameOverDialog", std::move(title));
  AddReason(engine, over.panel);
  score.txtScoreDie = &AddScoreColumn(engine, over.panel, "Score", -kColumnX);
  score.txtHighScore = &AddScoreColumn(engine, over.panel, "Best", kColumnX);
  AddHighScoreRows(engine, over.panel, score);
  dialogs::AddButton(engine, over.panel, 0, "Retry", story.gameObject(), "RetryGame",
                     kTimedFirstButtonY);
  AddMenuButton(engine, over.panel, 1, story, "MenuGameSurvival", kTimedFirstButtonY);
  round.gameOverLevelDialog = &over.dialog;
  story.gameoverSurvival = &over.dialog;
}

}  // namespace round_ui
