#include "scenes/level_table.h"

#include <string>

#include "platform/button.h"
#include "platform/engine.h"
#include "progress/active_level_btb.h"
#include "scenes/watch_buttons.h"
#include "scenes/widget_builders.h"

namespace level_table {
namespace {

using widgets::AddText;
using widgets::AddWidget;

constexpr int kStars = 3;
constexpr float kCellWidth = 150;
constexpr float kCellHeight = 170;
constexpr eng::Vec2 kButtonSize{128, 128};
constexpr eng::Vec2 kStarSize{40, 38};
constexpr float kStarGap = 38;
constexpr float kStarY = -58;
constexpr float kPressedScale = 0.92f;
constexpr eng::Vec2 kHardBadgeSize{44, 44};
// From the button's top left corner, clear of the locked button's padlock at the top right.
constexpr eng::Vec2 kHardBadgeAt{10, -10};
// On the button's top right corner, clear of the stars below and the number in the middle and
// inside the tile: a locked tile shows its padlock there, and no watch button (WatchButton).
constexpr eng::Vec2 kWatchAt{50, 62};
constexpr float kWatchSize = 36;
constexpr watch_buttons::Label kNoLabel{};  // no room for words on the tile

// A level's entry: a holder at its place in the grid, the button, its stars and its number.
void AddEntry(eng::Engine& engine, eng::GameObject& grid, int level, float page_width,
              ActiveLevelBtb& table, eng::GameObject& manager, bool hard) {
  const int index = level - 1;
  const int page = index / (kColumns * kRows);
  const int column = index % kColumns;
  const int row = (index / kColumns) % kRows;
  const float x = static_cast<float>(page) * page_width + page_width / 2 +
                  (static_cast<float>(column) - (kColumns - 1) / 2.0f) * kCellWidth;
  const float y = -(static_cast<float>(row) + 0.5f) * kCellHeight;
  const std::string n = std::to_string(level);
  eng::GameObject& entry =
      AddWidget(engine, grid, "Entry" + n, {0, 1}, {x, y}, {kCellWidth, kCellHeight}).gameObject();
  eng::GameObject& button =
      AddWidget(engine, entry, n, {0.5f, 0.5f}, {0, 12}, kButtonSize).gameObject();
  button.AddComponent<eng::Image>().SetSprite("menu/level");
  auto& press = button.AddComponent<eng::Button>();
  press.SetInteractable(false);
  press.SetDisabledSprite("menu/level_locked");
  press.pressedScale = kPressedScale;
  press.onClick = {{&manager, "ChooseLevel", &button}};
  for (int s = 0; s < kStars; ++s) {
    const float sx = (static_cast<float>(s) - 1) * kStarGap;
    const float sy = kStarY + (s == 1 ? -6.0f : 0.0f);
    AddWidget(engine, button, "Star" + std::to_string(s), {0.5f, 0.5f}, {sx, sy}, kStarSize)
        .gameObject()
        .AddComponent<eng::Image>()
        .SetSprite("ui/star_empty");
  }
  AddText(engine, button, "Number", {0.5f, 0.5f}, {0, 8}, kButtonSize, 50, n);
  if (hard)
    AddWidget(engine, button, "Hard", {0, 1}, kHardBadgeAt, kHardBadgeSize)
        .gameObject()
        .AddComponent<eng::Image>()
        .SetSprite("ui/hard_badge");
  WatchButton& watch =
      watch_buttons::Add(engine, entry, {0.5f, 0.5f}, kWatchAt, kWatchSize, kNoLabel);
  watch.level = level;
  watch.Refresh();
  table.activedLevel.emplace_back(&entry);
}

}  // namespace

void AddLevelButtons(eng::Engine& engine, eng::GameObject& grid, float page_width,
                     ActiveLevelBtb& table, eng::GameObject& manager, const std::set<int>& hard) {
  constexpr int pages = (kLevels + kColumns * kRows - 1) / (kColumns * kRows);
  if (auto* rect = grid.GetComponent<eng::RectTransform>())
    rect->SetSizeDelta({page_width * pages, kCellHeight * kRows});
  table.StarImage = "ui/star";
  for (int level = 1; level <= kLevels; ++level)
    AddEntry(engine, grid, level, page_width, table, manager, hard.contains(level));
  table.startlevel.assign(table.activedLevel.size(), 0);
}

}  // namespace level_table
