/*
 * Assembles a dialog as a tree of widgets: a root with the dialog component and its animator,
 * under it a backdrop and then a panel, whose first child is the title. Callers take the returned
 * panel and hang buttons on it, each naming the object and the action that a click calls. The root
 * is built at backdrop size and left inactive until something opens it.
 */
#include "scenes/dialog_builders.h"

#include <utility>

#include "platform/animator.h"
#include "platform/button.h"
#include "platform/widgets.h"
#include "scenes/animations.h"
#include "scenes/widget_builders.h"
#include "ui/clear_dialog_init.h"
#include "ui/dialog.h"

namespace dialogs {
namespace {

using widgets::AddText;
using widgets::AddWidget;

constexpr eng::Vec2 kCentre{0.5f, 0.5f};
// Larger than the screen, so that the dialog's opening growth never uncovers an edge.
constexpr eng::Vec2 kBackdropSize{1100, 1900};

constexpr eng::Vec2 kButtonSize{360, 88};
constexpr float kTitleFont = 56;
constexpr float kLabelFont = 44;

}  // namespace

// The body lives here and not in the header, so it can be used only with the widget types
// instantiated below; another type needs its own line there or the program will not link.
template <class Widget>
Built Add(eng::Engine& engine, eng::GameObject& canvas, std::string name, std::string_view title,
          eng::Vec2 size, std::vector<std::string> triggers, std::string cue) {
  eng::GameObject& dialog =
      AddWidget(engine, canvas, std::move(name), kCentre, {0, 0}, kBackdropSize).gameObject();
  dialog.AddComponent<Widget>();
  auto& animator = dialog.AddComponent<eng::Animator>();
  animator.controller = anims::Dialog(std::move(triggers), std::move(cue));
  animator.unscaledTime = true;  // the pause dialog opens while the game's time stands still
  // Added before the panel, so that the panel and its buttons lie over it and still get their
  // touches.
  eng::GameObject& backdrop =
      AddWidget(engine, dialog, "Backdrop", kCentre, {0, 0}, kBackdropSize).gameObject();
  backdrop.AddComponent<eng::Image>().SetSprite("ui/backdrop");  // dims the field
  backdrop.AddComponent<eng::Button>();  // takes the touch and does nothing with it
  eng::GameObject& panel = AddWidget(engine, dialog, "Panel", kCentre, {0, 0}, size).gameObject();
  panel.AddComponent<eng::Image>().SetSprite("ui/panel");
  // The title keeps its relative height on panels of other sizes: at the full 860 it stands at
  // 320, on a panel 430 high at 320 x 430 / 860 = 160.
  AddText(engine, panel, "Title", kCentre, {0, kTitleY * size.y / kPanelSize.y}, {size.x, 80},
          kTitleFont, title);
  dialog.SetActive(false);
  return {dialog, panel};
}

template Built Add<Dialog>(eng::Engine&, eng::GameObject&, std::string, std::string_view, eng::Vec2,
                           std::vector<std::string>, std::string);
template Built Add<ClearDialogInit>(eng::Engine&, eng::GameObject&, std::string, std::string_view,
                                    eng::Vec2, std::vector<std::string>, std::string);

eng::GameObject& AddButton(eng::Engine& engine, eng::GameObject& panel, int row,
                           const std::string& label, eng::GameObject& target, std::string action,
                           float first_y, Style style) {
  // Rows count from 0 and go downwards: with the default start, row 2 stands at -120 - 2 x 104 =
  // -328.
  const float y = first_y - static_cast<float>(row) * kButtonGap;
  return AddButtonAt(engine, panel, {0, y}, kButtonSize, label, target, std::move(action), style);
}

eng::GameObject& AddButtonAt(eng::Engine& engine, eng::GameObject& panel, eng::Vec2 at,
                             eng::Vec2 size, const std::string& label, eng::GameObject& target,
                             std::string action, Style style) {
  eng::GameObject& o = AddWidget(engine, panel, label + "Button", kCentre, at, size).gameObject();
  o.AddComponent<eng::Image>().SetSprite(style == Style::Primary ? "ui/button"
                                                                 : "ui/button_secondary");
  auto& button = o.AddComponent<eng::Button>();
  button.onClick = {{&target, std::move(action)}};
  // Zero size at the lower corner; moving the far anchor to {1, 1} then stretches the label over a
  // button of whatever size.
  eng::Text& text = AddText(engine, o, "Label", {0, 0}, {0, 0}, {0, 0}, kLabelFont, label);
  text.gameObject().GetComponent<eng::RectTransform>()->SetAnchorMax({1, 1});  // fills the button
  text.SetShrinkToFit(true);
  return o;
}

eng::Text& TitleOf(eng::GameObject& panel) {
  // Relies on Add making the title before anything else on the panel. There is no check, so the
  // panel must come from Add and its title must stay the first child.
  return *panel.Child(0).GetComponent<eng::Text>();
}

}  // namespace dialogs
