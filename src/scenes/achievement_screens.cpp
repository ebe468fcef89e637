/*
 * Builds the objects behind two views of the achievement table: hidden notices for the GameManager
 * watcher and rows of badges for the AchivementManager screen. Both builders fill the component's
 * Thresholds and Objects for a counter in step, so that entry j of each belongs to tier j. The
 * components depend on that pairing, because they find a threshold and then use its index to pick
 * the object. Nothing here reads a counter; what has been reached is decided by the components
 * themselves.
 */
#include "scenes/achievement_screens.h"

#include <string>

#include "platform/animator.h"
#include "platform/engine.h"
#include "progress/achivement_manager.h"
#include "progress/game_manager.h"
#include "scenes/menu_animations.h"
#include "scenes/widget_builders.h"
#include "ui/badge_icon_look.h"

namespace achievement_screens {
namespace {

using widgets::AddText;
using widgets::AddWidget;

constexpr int kNoticeOrder = 50;  // drawn over every other canvas
constexpr eng::Vec2 kNoticeAt{0, -230};
constexpr eng::Vec2 kNoticeSize{620, 140};
constexpr float kRowHeight = 206;
constexpr float kRowWidth = 580;
constexpr float kBadgeGap = 106;
constexpr eng::Vec2 kBadgeSize{104, 104};
constexpr eng::Vec2 kIconSize{58, 58};
// On the screen's rows: the badges a little smaller, each with its threshold under it.
constexpr eng::Vec2 kRowBadgeSize{96, 96};
constexpr eng::Vec2 kRowIconSize{54, 54};
constexpr float kRowBadgeY = -7;
const char* const kTiers[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};

// Tiers count from 0 here: j = 0 is "I" and j = 9 is "X". Past the table the plain number is used,
// so j = 10 gives "11".
std::string TierName(std::size_t j) {
  return j < std::size(kTiers) ? kTiers[j] : std::to_string(j + 1);
}

eng::GameObject& Picture(eng::Engine& engine, eng::GameObject& parent, const std::string& name,
                         const std::string& sprite, eng::Vec2 at, eng::Vec2 size) {
  eng::GameObject& o = AddWidget(engine, parent, name, {0.5f, 0.5f}, at, size).gameObject();
  o.AddComponent<eng::Image>().SetSprite(sprite);
  return o;
}

// Builds the notice of one tier; `tier` must be a valid index into the category's thresholds.
eng::GameObject& Notice(eng::Engine& engine, eng::GameObject& canvas,
                        const achievements::Category& category, std::size_t tier) {
  const int threshold = category.thresholds[tier];
  eng::GameObject& notice =
      AddWidget(engine, canvas, "Notice " + category.title + " " + TierName(tier), {0.5f, 1},
                kNoticeAt, kNoticeSize)
          .gameObject();
  notice.AddComponent<eng::Image>().SetSprite("menu/notice");
  notice.AddComponent<eng::Animator>().controller = engine.LoadController(anims::kNotice);
  Picture(engine, notice, "Badge", "menu/badge_unlocked", {-230, 0}, kBadgeSize);
  Picture(engine, notice, "Icon", category.icon, {-230, 6}, kIconSize);
  AddText(engine, notice, "Title", {0.5f, 0.5f}, {60, 26}, {440, 50}, 36,
          category.title + " " + TierName(tier))
      .SetColor({1, 0.85f, 0.3f, 1});
  AddText(engine, notice, "Goal", {0.5f, 0.5f}, {60, -28}, {440, 44}, 30,
          achievements::Goal(category, threshold));
  // A notice starts inactive. GameManager activates it when the counter equals the threshold and
  // switches it off again after kNoticeSeconds.
  notice.SetActive(false);
  return notice;
}

}  // namespace

void AddWatcher(eng::Engine& engine, const std::vector<achievements::Category>& table) {
  if (engine.FindComponent<GameManager>()) return;  // kept from an earlier scene
  eng::Engine::BuildScope scope(engine);
  eng::GameObject& root = engine.CreateObject("GameManager");
  root.AddComponent<eng::Canvas>().sortingOrder = kNoticeOrder;
  root.AddComponent<eng::RectTransform>();
  auto& watcher = root.AddComponent<GameManager>();
  for (std::size_t k = 0; k < table.size(); ++k) {
    const int counter = static_cast<int>(k);
    // The table's position is the counter number. Thresholds does not check its range, so the
    // table may not hold more categories than there are counters; Parse returns exactly that many.
    watcher.Thresholds(counter) = table[k].thresholds;
    for (std::size_t j = 0; j < table[k].thresholds.size(); ++j)
      watcher.Objects(counter).emplace_back(&Notice(engine, root, table[k], j));
  }
}

void AddBadges(eng::Engine& engine, eng::GameObject& rows, AchivementManager& screen,
               const std::vector<achievements::Category>& table) {
  // AchivementManager::OnCreate uses Unlock and walks the lists filled below, so this function has
  // to finish before OnCreate runs for the badges to be marked.
  screen.Unlock = "menu/badge_unlocked";
  auto* rect = rows.GetComponent<eng::RectTransform>();
  // The container is sized to hold all rows: ten categories make it 10 * 206 = 2060 high.
  if (rect) rect->SetSizeDelta({kRowWidth, kRowHeight * static_cast<float>(table.size())});
  for (std::size_t k = 0; k < table.size(); ++k) {
    const achievements::Category& category = table[k];
    // Rows go downwards from the top: row 0 is centred at -103, row 1 at -309. Each is 12 shorter
    // than kRowHeight, which leaves a gap between neighbours.
    const float top = -kRowHeight * static_cast<float>(k);
    eng::GameObject& row = AddWidget(engine, rows, "Row " + category.title, {0.5f, 1},
                                     {0, top - kRowHeight / 2}, {kRowWidth, kRowHeight - 12})
                               .gameObject();
    row.AddComponent<eng::Image>().SetSprite("menu/row");
    AddText(engine, row, "Title", {0.5f, 1}, {0, -30}, {kRowWidth - 40, 44}, 34, category.title);
    const int counter = static_cast<int>(k);
    screen.Thresholds(counter) = category.thresholds;
    // Centres the badges on the row: five tiers start at -106 * 4 / 2 = -212 and end at 212, while
    // a single tier sits at 0.
    const float first = -kBadgeGap * (static_cast<float>(category.thresholds.size()) - 1) / 2;
    for (std::size_t j = 0; j < category.thresholds.size(); ++j) {
      const eng::Vec2 at{first + kBadgeGap * static_cast<float>(j), kRowBadgeY};
      eng::GameObject& badge =
          Picture(engine, row, "Badge " + TierName(j), "menu/badge_locked", at, kRowBadgeSize);
      auto& look = Picture(engine, badge, "Icon", category.icon, {0, 6}, kRowIconSize)
                       .AddComponent<BadgeIconLook>();
      look.badge = badge.GetComponent<eng::Image>();
      look.lockedSprite = "menu/badge_locked";
      AddText(engine, badge, "Threshold", {0.5f, 0}, {0, -12}, {kBadgeGap, 36}, 28,
              achievements::Short(category.thresholds[j]));
      // The badge is stored, not its icon, because AchivementManager looks for the Image on the
      // stored object itself and swaps that picture.
      screen.Objects(counter).emplace_back(&badge);
    }
  }
}

}  // namespace achievement_screens
