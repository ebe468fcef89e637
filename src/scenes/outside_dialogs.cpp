/*
 * Builds two dialogs under a given canvas, each inside a full-screen holder. The holder carries
 * the component that runs the dialog, and the panel within it carries the widgets. A button holds
 * a list of calls named by text: the first goes to the holder, and a button that ends the dialog
 * gets a further one to the in-game screens. The code here only wires these parts together; what a
 * press does lies in the components.
 */
#include "scenes/outside_dialogs.h"

#include <string>

#include "platform/button.h"
#include "scenes/dialog_builders.h"
#include "scenes/widget_builders.h"
#include "ui/dialog.h"

namespace outside_dialogs {
namespace {

using widgets::AddText;
using widgets::AddWidget;

constexpr eng::Vec2 kCentre{0.5f, 0.5f};
constexpr eng::Vec2 kDialogSize{620, 640};
constexpr eng::Vec2 kStarSize{86, 86};
// Measured centre to centre: stars 86 wide leave 10 between them, and five of them span 4 * 96 +
// 86 = 470 of the panel's 620.
constexpr float kStarGap = 96;
constexpr float kStarsY = 80;
constexpr eng::Vec2 kMainSize{400, 112};
constexpr float kMainY = -90;
constexpr float kNeverY = -220;
constexpr eng::Vec2 kGiftSize{170, 210};
constexpr float kGiftGap = 180;
constexpr float kGiftY = -70;
constexpr eng::Vec2 kLuckySize{620, 580};

// Assigning `onClick` replaces the whole list, so further calls must be pushed onto the returned
// button afterwards. `number` travels with the action as its argument.
eng::Button& AddButton(eng::GameObject& o, eng::GameObject& target, std::string action,
                       int number = 0) {
  auto& button = o.AddComponent<eng::Button>();
  button.onClick = {{&target, std::move(action), {}, number}};
  button.pressedScale = 0.93f;
  return button;
}

// `action` is a method name on the holder's component, matched as text, so a misspelling still
// compiles.
struct Gift {
  const char* name;
  const char* picture;
  const char* action;
  int count;
};
constexpr Gift kGifts[] = {{"Meat", "items/meat", "RewardShopTangMeat", kLuckyMeat},
                           {"Lighting", "items/lighting", "RewardShopTangtLigh", kLuckyLighting},
                           {"Bomb", "items/bomb", "RewardShopTangtBomb", kLuckyBomb}};

// The whole screen, holding a dialog and the component that runs it.
eng::GameObject& AddHolder(eng::Engine& engine, eng::GameObject& canvas, std::string name) {
  // Anchors from (0, 0) to (1, 1) with no size of its own stretch the holder over its parent,
  // whatever the canvas size.
  eng::RectTransform& holder = AddWidget(engine, canvas, std::move(name), {0, 0}, {0, 0}, {0, 0});
  holder.SetAnchorMax({1, 1});
  return holder.gameObject();
}

// The further call of a button that closes a dialog: it lets the in-game screens go on.
void AlsoTell(eng::Button& button, eng::GameObject* screens, std::string action) {
  // Without screens the button keeps just the calls it already has.
  if (screens) button.onClick.push_back({screens, std::move(action)});
}

}  // namespace

RateManager& AddRatePanel(eng::Engine& engine, eng::GameObject& canvas,
                          const GameSettings& settings, eng::GameObject* screens) {
  eng::GameObject& holder = AddHolder(engine, canvas, "RatePrompt");
  auto& rate = holder.AddComponent<RateManager>();
  rate.storePage = settings.StoreLink();
  rate.email = settings.feedbackAddress;
  rate.starSp = {"ui/star_empty", "ui/star"};
  const dialogs::Built d =
      dialogs::Add<Dialog>(engine, holder, "RatePanel", "Like the game?", kDialogSize);
  eng::GameObject& panel = d.panel;
  rate.ratePanel = &d.dialog;
  // 5 / 2 gives 2, so star 2 stands at x 0 and the row runs from -192 to 192; an even count would
  // sit off centre.
  constexpr int kMiddleStar = kStars / 2;
  for (int i = 0; i < kStars; ++i) {
    const float x = static_cast<float>(i - kMiddleStar) * kStarGap;
    eng::GameObject& star = AddWidget(engine, panel, "RateStar" + std::to_string(i + 1), kCentre,
                                      {x, kStarsY}, kStarSize)
                                .gameObject();
    star.AddComponent<eng::Image>().SetSprite(rate.starSp[0]);
    // The number sent is the index from 0, while the object names count from 1: "RateStar1" sends
    // 0.
    rate.Stars.emplace_back(&AddButton(star, holder, "OnClickRateStars", i));
  }
  eng::GameObject& main =
      AddWidget(engine, panel, "RateMain", kCentre, {0, kMainY}, kMainSize).gameObject();
  main.AddComponent<eng::Image>().SetSprite("ui/button");
  AlsoTell(AddButton(main, holder, "SendFeedbackRate"), screens, "ClickDilogRate");
  // The component keeps this text so that the caption can change; it starts with the remind-later
  // message.
  rate.btnText = &AddText(engine, main, "Caption", kCentre, {0, 4}, {kMainSize.x - 20, 80}, 40,
                          RateManager::msgs[RateManager::kRemindLater]);
  eng::Text& never =
      AddText(engine, panel, "RateNever", kCentre, {0, kNeverY}, {360, 60}, 28, "Don't ask again");
  AlsoTell(AddButton(never.gameObject(), holder, "OnClickNever"), screens, "ClickDilogRate");
  return rate;
}

DialogCall& AddLuckyDialog(eng::Engine& engine, eng::GameObject& canvas, eng::GameObject* screens) {
  eng::GameObject& holder = AddHolder(engine, canvas, "LuckyReward");
  auto& lucky = holder.AddComponent<DialogCall>();
  eng::GameObject& panel =
      dialogs::Add<Dialog>(engine, holder, "LuckyDialog", "Lucky reward!", kLuckySize).panel;
  AddText(engine, panel, "Note", kCentre, {0, 120}, {540, 60}, 32, "Pick one gift");
  // The bound 3 is the length of `kGifts`, and `i - 1` centres three gifts at x -180, 0 and 180.
  // Another gift needs both changed.
  for (int i = 0; i < 3; ++i) {
    const Gift& gift = kGifts[i];
    eng::GameObject& o = AddWidget(engine, panel, std::string("Lucky") + gift.name, kCentre,
                                   {static_cast<float>(i - 1) * kGiftGap, kGiftY}, kGiftSize)
                             .gameObject();
    o.AddComponent<eng::Image>().SetSprite("menu/row");
    // The count sent is the one drawn below as "+3" or "+2", so the label and the credited number
    // come from one table entry.
    eng::Button& button = AddButton(o, holder, gift.action, gift.count);
    button.onClick.push_back({&holder, "Close"});
    AlsoTell(button, screens, "ClickDilogLucky");
    AddWidget(engine, o, "Icon", kCentre, {0, 22}, {120, 120})
        .gameObject()
        .AddComponent<eng::Image>()
        .SetSprite(gift.picture);
    AddText(engine, o, "Count", kCentre, {0, -70}, {150, 56}, 40, "+" + std::to_string(gift.count));
  }
  return lucky;
}

}  // namespace outside_dialogs
