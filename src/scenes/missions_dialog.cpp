/*
 * Builds the missions dialog on the common dialog frame and hands its parts to a MissionsBoard.
 * The board receives two separate lists: the missions, one per achievement category with the goal
 * texts already written, and a fixed number of empty rows to show them in. Which mission goes into
 * which row isn't decided here. The single button both closes the dialog and reports to the story
 * manager.
 */
#include "scenes/missions_dialog.h"

#include <string>
#include <utility>

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/slider.h"
#include "platform/widgets.h"
#include "scenes/dialog_builders.h"
#include "scenes/widget_builders.h"
#include "ui/close_button.h"
#include "ui/dialog.h"
#include "ui/missions_board.h"
#include "ui/ui_story_manager.h"

namespace missions_dialog {
namespace {

using widgets::AddText;
using widgets::AddWidget;

constexpr eng::Vec2 kCentre{0.5f, 0.5f};
constexpr eng::Vec2 kPanelSize{600, 760};  // fits the title, three rows and the button
// With the gap below, the rows' middles are at 160, 20 and -120. A row is 128 high, so 12 is left
// between two rows, and the last one ends at -184, above the button at -268.
constexpr float kFirstRowY = 160;
constexpr float kRowGap = 140;
constexpr eng::Vec2 kRowSize{484, 128};
constexpr eng::Vec2 kBadgeAt{-172, 0};
constexpr eng::Vec2 kBadgeSize{104, 104};
constexpr eng::Vec2 kIconSize{58, 58};
constexpr eng::Vec2 kGoalAt{52, 24};
constexpr eng::Vec2 kGoalSize{330, 44};
constexpr float kGoalFont = 30;
constexpr eng::Vec2 kBarAt{52, -24};
constexpr eng::Vec2 kBarSize{330, 34};
constexpr float kCountFont = 24;
constexpr float kOkY = -268;

eng::GameObject& Picture(eng::Engine& engine, eng::GameObject& parent, std::string name,
                         const char* sprite, eng::Vec2 at, eng::Vec2 size) {
  eng::GameObject& o = AddWidget(engine, parent, std::move(name), kCentre, at, size).gameObject();
  o.AddComponent<eng::Image>().SetSprite(sprite);
  return o;
}

// Makes the widgets of row i and returns pointers to those the board changes. The objects
// themselves belong to the scene, and the sprites set here are where they start.
MissionsBoard::Row AddRow(eng::Engine& engine, eng::GameObject& panel, int i) {
  const float y = kFirstRowY - static_cast<float>(i) * kRowGap;
  eng::GameObject& row =
      Picture(engine, panel, "Mission" + std::to_string(i), "menu/row", {0, y}, kRowSize);
  eng::GameObject& badge = Picture(engine, row, "Badge", "menu/badge_locked", kBadgeAt, kBadgeSize);
  eng::GameObject& icon = Picture(engine, badge, "Icon", "", {0, 6}, kIconSize);
  eng::Text& goal = AddText(engine, row, "Goal", kCentre, kGoalAt, kGoalSize, kGoalFont);
  // Goal texts differ in length, and the box has a fixed size.
  goal.SetShrinkToFit(true);
  eng::GameObject& bar = AddWidget(engine, row, "Bar", kCentre, kBarAt, kBarSize).gameObject();
  auto& slider = bar.AddComponent<eng::Slider>();
  slider.SetBackSprite("ui/wave_bar_back");
  slider.SetFillSprite("ui/wave_bar_fill");
  // A child of the bar with the bar's own size, so the count lies over the fill.
  eng::Text& count = AddText(engine, bar, "Count", kCentre, {0, 1}, kBarSize, kCountFont);
  return {&row, &goal, &count, icon.GetComponent<eng::Image>(), &slider};
}

}  // namespace

eng::GameObject& Add(eng::Engine& engine, eng::GameObject& canvas, UIStoryManager& story,
                     const std::vector<achievements::Category>& table) {
  dialogs::Built d = dialogs::Add<Dialog>(engine, canvas, "MissionsDialog", "Missions", kPanelSize);
  auto& board = d.dialog.AddComponent<MissionsBoard>();
  for (const achievements::Category& c : table) {
    // The reference holds only until the next emplace_back, which may move the list; it isn't kept
    // past this turn of the loop.
    MissionsBoard::Mission& m = board.missions.emplace_back();
    m.thresholds = c.thresholds;
    m.icon = c.icon;
    // One text per threshold in the same order, so an index into thresholds also finds its goal
    // text.
    for (int t : c.thresholds) m.goals.push_back(achievements::Goal(c, t));
  }
  for (int i = 0; i < kRows; ++i) board.rows.push_back(AddRow(engine, d.panel, i));
  eng::GameObject& ok = dialogs::AddButton(engine, d.panel, 0, "OK", d.dialog, "CloseDialog", kOkY);
  d.dialog.AddComponent<CloseButton>().dialog = d.dialog.GetComponent<Dialog>();
  // A second handler on the same click, next to the "CloseDialog" that AddButton was given.
  ok.GetComponent<eng::Button>()->onClick.push_back({&story.gameObject(), "ClickDilogMissions"});
  return d.dialog;
}

}  // namespace missions_dialog
