/*
 * Builds a round's on-screen objects and wires them to the components that run it.
 * AddRoundController makes the CheckHeart and AddScoreKeeper the Score; the other builders create
 * hearts, clock and dialogs and store references to them in those two. So the controller and the
 * score keeper come first, and AddClock must run before AddTimedDialog, which copies the round's
 * clock text. Buttons reach the UIStoryManager's object through action names given as strings, so
 * a renamed action has to change on both sides.
 */
#include "scenes/round_ui.h"

#include <array>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/effect_sound.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "play/check_heart.h"
#include "play/check_multi_touch.h"
#include "play/score.h"
#include "scenes/animations.h"
#include "scenes/dialog_builders.h"
#include "scenes/field_layout.h"
#include "scenes/hud.h"
#include "scenes/play_field.h"
#include "scenes/score_rows.h"
#include "scenes/widget_builders.h"
#include "ui/animation_cue.h"
#include "ui/background_music.h"
#include "ui/best_label.h"
#include "ui/clear_dialog_init.h"
#include "ui/clear_summary.h"
#include "ui/mode_high_scores.h"
#include "ui/round_end_reason.h"
#include "ui/round_end_scores.h"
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
const eng::AudioClip kGameOverClip{"game_over"};
const eng::AudioClip kMusicClip{"music"};
const eng::AudioClip kHeartLostClip{"heart_lost"};
const eng::AudioClip kLevelClearClip{"level_clear"};
// The stars light on one frame; their dings follow one another.
const eng::AudioClip kStarClip{"star", 0.15f};

constexpr float kHurtFlashSeconds = 0.4f;

// Layout, in reference-screen units.
constexpr eng::Vec2 kDialogSize = dialogs::kPanelSize;
// The panels fit what they hold; each has its emblem on its top edge.
constexpr eng::Vec2 kClearSize{600, 740};
constexpr eng::Vec2 kLostSize{600, 500};
constexpr eng::Vec2 kEmblemSize{170, 170};
constexpr eng::Vec2 kTimedEmblemSize{130, 130};
// Heights are measured from the panel's centre, upwards. The clear panel's top edge is at 740 / 2
// = 370 and its 170 high emblem reaches down to 285, so the title sits just below it at 268.
constexpr float kClearTitleY = 268;
constexpr float kLostTitleY = 135;
constexpr float kLostReasonY = 80;
constexpr float kScoreCaptionY = 205;
constexpr float kScoreLineY = 160;
constexpr float kStarsY = 68;
constexpr float kBestY = -26;
constexpr float kBestStarGap = 44;
constexpr eng::Vec2 kBestStarSize{38, 38};
constexpr float kBrainsY = -74;
constexpr float kNextY = -142;
constexpr float kAsideY = -246;  // Retry and Menu side by side
// With buttons 232 wide, centres at -124 and 124 leave 16 units between them and end at 240 on
// each side, inside the panel's half width of 300.
constexpr float kAsideX = 124;
constexpr eng::Vec2 kAsideSize{232, 80};
constexpr float kLostFirstButtonY = -20;
constexpr float kCaptionFont = 28;
constexpr float kScoreFont = 52;
constexpr float kBrainsFont = 34;
constexpr float kLastLineFont = 30;
constexpr eng::Color kCaptionInk{0.8f, 0.74f, 0.92f, 1};
constexpr eng::Color kBrainsInk{0.62f, 0.95f, 0.5f, 1};
constexpr eng::Color kBestInk{1, 0.86f, 0.45f, 1};
constexpr int kCrownSparks = 40;
constexpr float kStarGap = 160;
constexpr eng::Vec2 kStarSize{130, 124};
constexpr int kStarSparks = 14;
// Particles fly in world units: about 30 canvas pixels across, out from behind the star.
constexpr float kStarSparkSpeed = 5;
constexpr float kStarSparkSize = 0.26f;
constexpr float kReasonY = 262;
constexpr float kReasonFont = 30;
constexpr eng::Color kReasonInk{1, 0.72f, 0.6f, 1};
// The timed modes' dialog: two score columns, the list in two columns of five plates, two
// buttons.
constexpr float kColumnX = 140;
constexpr float kHeadingY = 214;
constexpr float kValueY = 164;
constexpr float kListHeadingY = 106;
constexpr float kFirstRowY = 62;
// Plates are 44 high, which leaves 4 units between rows. The fifth row is at 62 - 4 * 48 = -130
// and ends at -152, above the buttons at -210.
constexpr float kRowGap = 48;
constexpr int kRowsPerColumn = 5;
// Plates 240 wide at -126 and 126 leave 12 units between the two columns.
constexpr float kPlateX = 126;
constexpr float kPlateWidth = 240;
constexpr float kTimedFirstButtonY = -210;
constexpr float kHeadingFont = 32;
constexpr float kValueFont = 52;
// In the order of Look's fields: plate picture, height 44, medal 42, rank font 28, score font 30.
constexpr score_rows::Look kListRow{"ui/score_plate", 44, 42, 28, 30};

// The anchor of nearly everything on a panel: offsets then count from the panel's middle, whatever
// its size.
constexpr eng::Vec2 kCentre{0.5f, 0.5f};

// The way back to the menu, shown only once the game has a menu scene to go back to.
void AddMenuButton(eng::Engine& engine, eng::GameObject& panel, int row, UIStoryManager& story,
                   std::string action, float first_y = dialogs::kFirstButtonY) {
  if (engine.HasScene(scenes::kStart))
    dialogs::AddButton(engine, panel, row, "Menu", story.gameObject(), std::move(action), first_y,
                       dialogs::Style::Secondary);
}

// A picture centred on the panel's top edge.
eng::Image& AddEmblem(eng::Engine& engine, eng::GameObject& panel, eng::Vec2 panel_size,
                      eng::Vec2 size, std::string_view sprite) {
  // The emblem's centre lies on the edge, so half of it stands out above the panel. `panel_size`
  // must be the size the dialog was built with: 740 high puts the emblem at y 370, covering 285 to
  // 455.
  eng::Image& emblem = AddWidget(engine, panel, "Emblem", kCentre, {0, panel_size.y / 2}, size)
                           .gameObject()
                           .AddComponent<eng::Image>();
  emblem.SetSprite(sprite);
  return emblem;
}

// Moves the title that the dialog builder has already placed, to make room for the emblem.
// Shrinking keeps a longer title inside its box.
void MoveTitle(eng::GameObject& panel, float y) {
  eng::Text& title = dialogs::TitleOf(panel);
  title.gameObject().GetComponent<eng::RectTransform>()->SetAnchoredPosition({0, y});
  title.SetShrinkToFit(true);
}

// The clip is set here, and the returned reference lets the caller go on: AddRoundController turns
// on looping with it, and the heart and level-clear cues keep it as the sound to play.
eng::Ref<eng::AudioSource> AddSource(eng::GameObject& o, const eng::AudioClip& clip) {
  auto& source = o.AddComponent<eng::AudioSource>();
  source.clip = clip;
  return &source;
}

// A red rim over the whole screen that flashes, with a shake, when a heart is lost.
eng::GameObject& AddHurtFlash(eng::Engine& engine, eng::GameObject& canvas) {
  eng::GameObject& flash = engine.CreateObject("HurtFlash", &canvas);
  // Inactive from the start, so the red rim does not show as the scene opens. AddHearts hands the
  // object to each heart's cue.
  flash.SetActive(false);
  auto& rect = flash.AddComponent<eng::RectTransform>();
  // Anchors on opposite corners with no extra size stretch the rim over the whole canvas, whatever
  // the screen's shape.
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  flash.AddComponent<eng::Image>().SetSprite("ui/hurt_flash");
  // The rim covers everything, so it must let touches through to what lies under it.
  flash.AddComponent<eng::CanvasGroup>().blocksRaycasts = false;
  flash.AddComponent<eng::Animator>().controller = anims::Flash(kHurtFlashSeconds, 0.9f);
  flash.AddComponent<SelfHide>();
  flash.AddComponent<ScreenShake>();
  return flash;
}

// A star of the level-clear dialog: dark until its switch lights it with a burst and a sound.
eng::GameObject& AddStar(eng::Engine& engine, eng::GameObject& row, int i) {
  // Star 1 is the middle one: indexes 0, 1 and 2 give x -160, 0 and 160.
  const float x = static_cast<float>(i - 1) * kStarGap;
  eng::GameObject& star =
      AddWidget(engine, row, "Star" + std::to_string(i + 1), kCentre, {x, 0}, kStarSize)
          .gameObject();
  auto& block = star.AddComponent<SwitchBlock>();
  // Makes both looks at the same place and size, so switching between them does not move the star.
  // `state` points at the SwitchBlock field that receives the new object, which is how one loop
  // fills both stateOff and stateOn.
  for (auto [name, sprite, state] :
       {std::tuple{"Off", "ui/star_empty", &block.stateOff}, {"On", "ui/star", &block.stateOn}}) {
    eng::GameObject& look = AddWidget(engine, star, name, kCentre, {0, 0}, kStarSize).gameObject();
    look.AddComponent<eng::Image>().SetSprite(sprite);
    *state = &look;
  }
  // Only the empty star is left visible; the lit one waits for the switch.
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
  // The round names its stars one by one, so their addresses go in a list, left to right, for the
  // loop to fill. The list has three entries and must grow along with kHearts, or the loop would
  // run past its end.
  const std::array<eng::ObjectRef*, 3> stars{&round.start11, &round.start22, &round.start33};
  for (int i = 0; i < CheckHeart::kHearts; ++i)
    *stars[static_cast<std::size_t>(i)] = &AddStar(engine, row, i);
}

// Below the stars: the level's best stars, small, after a caption.
void AddBestStars(eng::Engine& engine, eng::GameObject& panel, ClearSummary& summary) {
  AddText(engine, panel, "BestCaption", kCentre, {-kBestStarGap * 2.2f, kBestY}, {120, 40},
          kCaptionFont, "Best")
      .SetColor(kCaptionInk);
  for (int i = 0; i < CheckHeart::kHearts; ++i) {
    // Caption and stars are placed as one group around the panel's middle: the caption's centre is
    // at about -97 and the stars are at -22, 22 and 66.
    const float x = static_cast<float>(i) * kBestStarGap - kBestStarGap * 0.5f;
    eng::Image& star = AddWidget(engine, panel, "Best" + std::to_string(i + 1), kCentre,
                                 {x, kBestY}, kBestStarSize)
                           .gameObject()
                           .AddComponent<eng::Image>();
    // Each one starts as an empty star. The summary receives the images in order from left to
    // right, so the first entry is the leftmost star.
    star.SetSprite("ui/star_empty");
    summary.bestStars.emplace_back(&star);
  }
}

// The last level's moment: a shower of sparks from its crown, played once.
eng::ParticleSystem& AddCrownSparks(eng::GameObject& emblem) {
  auto& burst = emblem.AddComponent<eng::ParticleSystem>();
  burst.sprite = "items/spark";
  burst.count = kCrownSparks;
  burst.speed = kStarSparkSpeed * 1.5f;
  burst.size = kStarSparkSize;
  burst.lifetime = 1.2f;
  // Disabled as built, so that no sparks fly just because the dialog opens. The caller gives the
  // burst to ClearSummary, together with the number of the last level.
  burst.SetEnabled(false);
  return burst;
}

// Builds the dialog and shares its parts out: the round gets the dialog itself, the final score
// text and the three stars, while ClearSummary gets the title, emblem, sparks, best stars, brains
// text and last-level line.
void AddLevelClearDialog(eng::Engine& engine, eng::GameObject& canvas, CheckHeart& round,
                         UIStoryManager& story) {
  // One trigger for each possible star count: "Start1", "Start2" and "Start3".
  std::vector<std::string> triggers;
  for (int i = 1; i <= CheckHeart::kHearts; ++i) triggers.push_back("Start" + std::to_string(i));
  dialogs::Built d = dialogs::Add<ClearDialogInit>(
      engine, canvas, "LevelClearDialog", "Level clear", kClearSize, triggers, "ClearSound");
  // The cue's name must stay the same as the one given to dialogs::Add just above, since the name
  // is all that links the sound to the dialog.
  d.dialog.AddComponent<AnimationCue>("ClearSound").source = AddSource(d.dialog, kLevelClearClip);
  auto& summary = d.panel.AddComponent<ClearSummary>();
  summary.round = &round;
  summary.lastLevel = round_ui::kLastLevel;
  summary.emblem = &AddEmblem(engine, d.panel, kClearSize, kEmblemSize, "ui/emblem_win");
  summary.burst = &AddCrownSparks(summary.emblem->gameObject());
  MoveTitle(d.panel, kClearTitleY);
  summary.title = &dialogs::TitleOf(d.panel);
  AddText(engine, d.panel, "ScoreCaption", kCentre, {0, kScoreCaptionY}, {kClearSize.x, 40},
          kCaptionFont, "Score")
      .SetColor(kCaptionInk);
  // Made without text: the round holds it as scoreDead, for the final score.
  round.scoreDead =
      &AddText(engine, d.panel, "Score", kCentre, {0, kScoreLineY}, {kClearSize.x, 64}, kScoreFont);
  AddStars(engine, d.panel, round);
  AddBestStars(engine, d.panel, summary);
  summary.brains =
      &AddText(engine, d.panel, "Brains", kCentre, {0, kBrainsY}, {kClearSize.x, 48}, kBrainsFont);
  summary.brains->SetColor(kBrainsInk);
  // The last level has no next one: its own line stands there.
  dialogs::AddButton(engine, d.panel, 0, "Next", story.gameObject(), "NextLevel", kNextY)
      .SetActive(UIManager::level < round_ui::kLastLevel);
  // Made on each level, at the same height as the Next button, and given no text here. Next is
  // switched by the level at the time the scene is built, so UIManager::level has to be set before
  // that.
  summary.line = &AddText(engine, d.panel, "LastLevel", kCentre, {0, kNextY},
                          {kClearSize.x - 60, 88}, kLastLineFont);
  summary.line->SetWrap(true);
  // Without a menu scene there is no Menu button, and Retry takes the middle at x 0 instead of
  // standing at -124 beside it.
  const bool menu = engine.HasScene(scenes::kStart);
  dialogs::AddButtonAt(engine, d.panel, {menu ? -kAsideX : 0, kAsideY}, kAsideSize, "Retry",
                       story.gameObject(), "Restart", dialogs::Style::Secondary);
  if (menu)
    dialogs::AddButtonAt(engine, d.panel, {kAsideX, kAsideY}, kAsideSize, "Menu",
                         story.gameObject(), "MenuLevel", dialogs::Style::Secondary);
  round.levelClearDialog = &d.dialog;
}

// Under the title of a game-over dialog: why the round was lost.
RoundEndReason& AddReason(eng::Engine& engine, eng::GameObject& panel, CheckMultiTouch& touch,
                          float y) {
  // The component sits on the panel and gets the touch handler as well as its text. It is returned
  // because the timed dialog also gives it the title; the level dialog leaves that unset.
  auto& reason = panel.AddComponent<RoundEndReason>();
  reason.text =
      &AddText(engine, panel, "Reason", kCentre, {0, y}, {kDialogSize.x, 48}, kReasonFont);
  reason.text->SetColor(kReasonInk);
  reason.touch = &touch;
  return reason;
}

// A heading with the value under it; returns the value's text.
eng::Text& AddScoreColumn(eng::Engine& engine, eng::GameObject& dialog, const std::string& heading,
                          float x) {
  // Each column is half a panel wide, so the two share its width. The heading also names the
  // objects: "Score" makes "ScoreHeading" and, for the value, "Score".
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
    // Fills the left column from the top, then the right one. Entry 7, for example, is at x 126
    // and y 62 - 2 * 48 = -34. Two columns of kRowsPerColumn hold ten rows; an eleventh would land
    // on top of entry 5.
    const float x = i < kRowsPerColumn ? -kPlateX : kPlateX;
    const float y = kFirstRowY - static_cast<float>(i % kRowsPerColumn) * kRowGap;
    // Added in rank order, so a text's place in listText is its place in the high-score list.
    rows.listText.emplace_back(
        &score_rows::Add(engine, dialog, i, kCentre, {x, y}, kPlateWidth, kListRow));
  }
}

}  // namespace

namespace round_ui {

CheckHeart& AddRoundController(eng::Engine& engine, eng::GameObject& spawner) {
  eng::GameObject& music = engine.CreateObject("CanvasMusic");
  // The music loops for as long as it plays, while the round-over sound below is left to play
  // through once.
  AddSource(music, kMusicClip)->loop = true;
  music.AddComponent<BackgroundMusic>();
  eng::GameObject& area = engine.CreateObject("CheckHeart");
  area.SetPosition({0, field::kHeartAreaY, 0});
  auto& box = area.AddComponent<eng::BoxCollider>();
  box.size = {field::kHeartAreaWidth, field::kHeartAreaHeight};
  // As a trigger the area only reports what enters it and does not push against it.
  box.isTrigger = true;
  AddSource(area, kGameOverClip);
  auto& round = area.AddComponent<CheckHeart>();
  // The round keeps both objects, the spawner and the music, and so has them at hand when it ends.
  round.spawmm = &spawner;
  round.canvasMusic = &music;
  return round;
}

void AddHearts(eng::Engine& engine, const PlayField& field, CheckHeart& round) {
  // One flash serves all the hearts, so it is made once, before the loop.
  eng::GameObject& flash = AddHurtFlash(engine, field.canvas);
  for (int i = 0; i < CheckHeart::kHearts; ++i) {
    // Heart0 keeps the slot's own place and the others step to the left, by one gap and then two.
    // The round's list has the same order, so its last entry is the leftmost heart.
    const float dx = -static_cast<float>(i) * hud::kHeartGap;
    eng::GameObject& heart =
        hud::AddSlot(engine, field, "Heart" + std::to_string(i), hud::kHeart, dx).gameObject();
    heart.AddComponent<eng::Image>().SetSprite("ui/heart");
    heart.AddComponent<eng::Animator>().controller = anims::Heart();
    // Joins this heart's own sound to the shared flash, so that losing any heart brings up the
    // same rim and shake.
    auto& cue = heart.AddComponent<AnimationCue>("HeartLost");
    cue.source = AddSource(heart, kHeartLostClip);
    cue.flash = &flash;
    round.heart.emplace_back(&heart);
  }
}

Score& AddScoreKeeper(eng::Engine& engine, const PlayField& field) {
  eng::GameObject& keeper = engine.CreateObject("Score");
  auto& score = keeper.AddComponent<Score>();
  score.txtScore =
      &hud::AddSlotText(engine, field, "ScoreText", hud::kScore, eng::Text::Align::Left);
  // Works on the same text that the score keeper holds as txtScore, so the text must be made
  // first.
  keeper.AddComponent<ScoreCountUp>().text = score.txtScore;
  // Both lists start at full length with zeros, one entry for each row that AddHighScoreRows
  // builds, so a list with no scores yet can still be read by row.
  score.survivalInt.assign(kHighScoreRows, 0);
  score.timeRushInt.assign(kHighScoreRows, 0);
  score.checkMulti = &field.touch.gameObject();
  return score;
}

// The clock, and in its place the clock as it stood when the round ended, shown under the end
// dialog while the clock itself runs on unseen.
eng::Text& AddClock(eng::Engine& engine, const PlayField& field, CheckHeart& round) {
  round.timerTXT = &hud::AddSlotText(engine, field, "Clock", hud::kClock, eng::Text::Align::Center);
  eng::Text& stopped =
      hud::AddSlotText(engine, field, "StoppedClock", hud::kClock, eng::Text::Align::Center);
  // Both clocks stand in the same slot, so only one may show at a time; the stopped one is hidden
  // while the round runs. The round knows just the running clock: the caller must pass this one on
  // to AddTimedDialog.
  stopped.gameObject().SetActive(false);
  return stopped;
}

void AddBestPlate(eng::Engine& engine, const PlayField& field, Score& score) {
  eng::RectTransform& plate = hud::AddSlot(engine, field, "BestPlate", hud::kBest);
  plate.gameObject().AddComponent<eng::Image>().SetSprite("ui/best_plate");
  // The label's component is on the plate, but its text has a HUD slot of its own and is not a
  // child made here.
  auto& label = plate.gameObject().AddComponent<BestLabel>();
  label.score = &score;
  label.text =
      &hud::AddSlotText(engine, field, "BestLabel", hud::kBestLabel, eng::Text::Align::Center);
  label.text->SetColor(kBestInk);
}

void AddLevelDialogs(eng::Engine& engine, const PlayField& field, CheckHeart& round,
                     UIStoryManager& story) {
  dialogs::Built over =
      dialogs::Add<Dialog>(engine, field.canvas, "GameOverDialog", "Game over", kLostSize);
  // The same size goes to the dialog and the emblem. For this 500 high panel the emblem is centred
  // at 250 and reaches down to 165, above the title at 135 and the reason at 80.
  AddEmblem(engine, over.panel, kLostSize, kEmblemSize, "ui/emblem_lost");
  MoveTitle(over.panel, kLostTitleY);
  AddReason(engine, over.panel, field.touch, kLostReasonY);
  dialogs::AddButton(engine, over.panel, 0, "Retry", story.gameObject(), "Restart",
                     kLostFirstButtonY);
  AddMenuButton(engine, over.panel, 1, story, "MenuLevel", kLostFirstButtonY);
  round.gameOverLevelDialog = &over.dialog;
  AddLevelClearDialog(engine, field.canvas, round, story);
}

void AddTimedDialog(eng::Engine& engine, const PlayField& field, CheckHeart& round, Score& score,
                    std::string_view title, UIStoryManager& story, eng::Text* stoppedClock) {
  // No size is given, so the panel has the builder's default size, and the emblem below is placed
  // by kDialogSize to match.
  dialogs::Built over = dialogs::Add<Dialog>(engine, field.canvas, "GameOverDialog", title);
  AddEmblem(engine, over.panel, kDialogSize, kTimedEmblemSize, "ui/emblem_lost");
  // Here the reason component gets the title too, so it can reach both lines of text.
  AddReason(engine, over.panel, field.touch, kReasonY).title = &dialogs::TitleOf(over.panel);
  score.txtScoreDie = &AddScoreColumn(engine, over.panel, "Score", -kColumnX);
  score.txtHighScore = &AddScoreColumn(engine, over.panel, "Best", kColumnX);
  auto& shown = over.panel.AddComponent<RoundEndScores>();
  shown.score = &score;
  shown.scoreText = score.txtScoreDie;
  shown.bestText = score.txtHighScore;
  // Copied now, so a clock added later would be missed. In a mode without a clock, `stoppedClock`
  // keeps its default of null.
  shown.clock = round.timerTXT;
  shown.stoppedClock = stoppedClock;
  AddHighScoreRows(engine, over.panel, score);
  dialogs::AddButton(engine, over.panel, 0, "Retry", story.gameObject(), "RetryGame",
                     kTimedFirstButtonY);
  AddMenuButton(engine, over.panel, 1, story, "MenuGameSurvival", kTimedFirstButtonY);
  round.gameOverLevelDialog = &over.dialog;
  // The story manager needs the dialog as well as the round does, because Retry and Menu act here
  // only after the dialog's exit.
  story.gameoverSurvival = &over.dialog;
}

}  // namespace round_ui
