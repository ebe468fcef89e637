#include "scenes/save_notice_screen.h"

#include "platform/animator.h"
#include "platform/engine.h"
#include "scenes/menu_animations.h"
#include "scenes/widget_builders.h"
#include "ui/save_notice.h"

namespace save_notice_screen {
namespace {

using widgets::AddText;
using widgets::AddWidget;

constexpr int kOrder = 60;  // over the achievement notices
// Over the HUD, which matters least while the notice shows (as a round starts), clear of the
// field, its dialogs and the achievement notices; in the game's warning plate.
constexpr eng::Vec2 kAt{0, -110};
constexpr eng::Vec2 kSize{560, 112};

}  // namespace

void Add(eng::Engine& engine) {
  eng::Engine::BuildScope scope(engine);
  eng::GameObject& root = engine.CreateObject("SaveNotice");
  root.AddComponent<eng::Canvas>().sortingOrder = kOrder;
  root.AddComponent<eng::RectTransform>();
  root.AddComponent<eng::CanvasGroup>().blocksRaycasts = false;
  auto& watcher = root.AddComponent<SaveNotice>();
  eng::GameObject& notice = AddWidget(engine, root, "Notice", {0.5f, 1}, kAt, kSize).gameObject();
  notice.AddComponent<eng::Image>().SetSprite("menu/notice_lock");
  notice.AddComponent<eng::Animator>().controller = engine.LoadController(anims::kNotice);
  AddWidget(engine, notice, "Icon", {0.5f, 0.5f}, {-220, 0}, {64, 76})
      .gameObject()
      .AddComponent<eng::Image>()
      .SetSprite("menu/icon_save");
  eng::Text& line = AddText(engine, notice, "Line", {0.5f, 0.5f}, {34, 0}, {460, 90}, 32);
  line.SetWrap(true);
  watcher.notice = &notice;
  watcher.line = &line;
  notice.SetActive(false);
}

}  // namespace save_notice_screen
