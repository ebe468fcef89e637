/*
 * Assembles the menu scene from a data file and the components that bring it to life.
 * BuildMenuScene makes the camera, the controller and the canvas, has the layout create the named
 * widgets, and then runs helpers that look widgets up by name, add behaviours to them and fill in
 * their fields. The layout is what the helpers share, so a name must be spelled alike in the data
 * file and here. The controller is wired before the helpers that read its fields, and the buttons
 * are connected at the very end.
 */
#include "scenes/menu_scene.h"

#include <optional>
#include <string>

#include "core/saved_keys.h"
#include "core/tags.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scroll_rect.h"
#include "play/highscore_manager.h"
#include "progress/achivement_manager.h"
#include "progress/active_level_btb.h"
#include "scenes/achievement_screens.h"
#include "scenes/level_table.h"
#include "scenes/round_ui.h"
#include "scenes/score_rows.h"
#include "scenes/ui_layout.h"
#include "scenes/watch_buttons.h"
#include "scenes/widget_builders.h"
#include "services/iap_zombie.h"
#include "ui/access_settings_panel.h"
#include "ui/badge_icon_look.h"
#include "ui/buy_look.h"
#include "ui/cam.h"
#include "ui/help_screen.h"
#include "ui/page_dots.h"
#include "ui/self_hide.h"
#include "ui/set_false.h"
#include "ui/start1.h"
#include "ui/ui_manager.h"

namespace {

using widgets::AddWidget;

constexpr const char* kLayoutFile = "ui/menu.json";
const eng::AudioClip kClickClip{"click"};
const eng::AudioClip kMusicClip{"music"};
// Longer than the 0.3 second exit in menu_animations.cpp, so that a screen has faded out before
// the controller's delay is over.
constexpr float kScreenLeaveSeconds = 0.5f;
constexpr float kScoreRowHeight = 70;  // a row and the gap under it
// The row itself takes 70 - 10 = 60, which leaves a gap of 10 before the next one.
constexpr score_rows::Look kRow{"menu/score_row", kScoreRowHeight - 10, 58, 38, 38};
constexpr float kRowWatchX = 96;  // a row's watch button, from its left end, past the medal
constexpr float kRowWatchSize = 46;
constexpr watch_buttons::Label kRowOlderLabel{true, {131, 0}, {210, 40}, 28};  // right of it
constexpr float kDotGap = 34;
constexpr eng::Vec2 kDotSize{22, 22};

void AddCamera(eng::Engine& engine) {
  eng::GameObject& camera = engine.CreateObject("Main Camera");
  camera.SetTag(tags::kMainCamera);
  camera.AddComponent<eng::Camera>();
  camera.AddComponent<eng::AudioSource>().clip = kClickClip;
  camera.AddComponent<cam>();
}

// The music source sits on the same object as the controller. BuildMenuScene makes this object
// known to the layout, so widgets and other screens can refer to it by name.
UIManager& AddController(eng::Engine& engine) {
  eng::GameObject& holder = engine.CreateObject("UIManager");
  auto& music = holder.AddComponent<eng::AudioSource>();
  music.clip = kMusicClip;
  music.loop = true;
  return holder.AddComponent<UIManager>();
}

// The root that the layout builds its widgets under; it has a RectTransform of its own for them to
// be placed against.
eng::GameObject& AddCanvas(eng::Engine& engine) {
  eng::GameObject& root = engine.CreateObject("MenuCanvas");
  root.AddComponent<eng::Canvas>();
  root.AddComponent<eng::RectTransform>();
  return root;
}

// A typed lookup that turns the layout's pointer into a Ref, the form in which the components keep
// their widgets.
template <class T>
eng::Ref<T> Part(const ui_layout::Layout& layout, const char* name) {
  return layout.Get<T>(name);
}

// Fills the controller's fields by widget name. Nothing is checked here: a name missing from the
// data file leaves its field empty and the build goes on, where the other helpers skip their work.
void WireController(const ui_layout::Layout& layout, UIManager& m, const GameSettings& settings) {
  m.start1 = layout.Find("start1");
  m.chooseMode = layout.Find("chooseMode");
  m.tableLevel = layout.Find("tableLevel");
  m.buyItemDialog = layout.Find("buyItemDialog");
  m.shop = layout.Find("shop");
  m.doubleTab = layout.Find("doubleTab");
  m.highscoreObj = layout.Find("highscoreObj");
  m.setting = layout.Find("setting");
  // The order matches modeBtnImg below: 0 is survival and 1 is time rush. The daily mode, at 2,
  // has a card but no entry here.
  m.dialogKeep = {layout.Find("SurvivalLocked"), layout.Find("TimeRushLocked")};
  m.modeBtnImg = {Part<eng::Image>(layout, "SurvivalMode"),
                  Part<eng::Image>(layout, "TimeRushMode"), Part<eng::Image>(layout, "DailyMode")};
  // Index 0 is the open look of a mode's card and index 1 the locked one; GreyWhileLocked reads
  // index 1.
  m.unlockSprite = {"menu/mode_button", "menu/mode_button_locked"};
  m.currentBrain = Part<eng::Text>(layout, "BrainCount");
  m.countMeatTxt = Part<eng::Text>(layout, "MeatCount");
  m.countLightingTxt = Part<eng::Text>(layout, "LightingCount");
  m.countBombTxt = Part<eng::Text>(layout, "BombCount");
  m.morebrain = layout.Find("MoreBrains");
  m.notEnoughBrains = layout.Find("NotEnoughBrains");
  m.BgSoundChild = layout.Find("BGMusicOff");
  m.BtbSoundChild = layout.Find("SoundOff");
  m.VibrateChild = layout.Find("VibrateOff");
  m.timeDelaySetactive = kScreenLeaveSeconds;
  m.storePage = settings.StoreLink();
  m.feedbackAddress = settings.feedbackAddress;
}

// Lit dots, one per page of the view, centred in `row`.
void AddDots(eng::Engine& engine, eng::GameObject* row, eng::ScrollRect* view) {
  if (!row || !view) return;
  auto& dots = row->AddComponent<PageDots>();
  dots.view = view;
  // Counted once, as the scene is built, so a page added to the view later gets no dot.
  const int pages = view->pageCount();
  for (int i = 0; i < pages; ++i) {
    // Places the dots evenly about the middle: three pages give -34, 0 and 34, four give -51, -17,
    // 17 and 51. The halving is done in floats; in whole numbers an even count would sit off
    // centre.
    const float x = (static_cast<float>(i) - static_cast<float>(pages - 1) / 2) * kDotGap;
    eng::GameObject& dot =
        AddWidget(engine, *row, "Dot" + std::to_string(i), {0.5f, 0.5f}, {x, 0}, kDotSize)
            .gameObject();
    dots.dots.emplace_back(&dot.AddComponent<eng::Image>());
  }
}

// The table component goes on the screen while its buttons go into the grid inside the scrolling
// view. The buttons are handed the controller's object as well as the table, and the set of hard
// levels tells which of them get a badge.
void AddLevelTable(eng::Engine& engine, const ui_layout::Layout& layout, UIManager& manager,
                   const std::set<int>& hard) {
  eng::GameObject* screen = layout.Find("tableLevel");
  eng::GameObject* grid = layout.Find("LevelGrid");
  auto* view = layout.Get<eng::ScrollRect>("LevelPages");
  if (!screen || !grid || !view) return;
  auto& table = screen->AddComponent<ActiveLevelBtb>();
  level_table::AddLevelButtons(engine, *grid, view->pageSize, table, manager.gameObject(), hard);
  // Comes after the buttons, so that the view's pages are counted with the grid already filled.
  AddDots(engine, layout.Find("LevelDots"), view);
}

void AddHighScores(eng::Engine& engine, const ui_layout::Layout& layout) {
  eng::GameObject* screen = layout.Find("highscoreObj");
  eng::GameObject* rows = layout.Find("ScoreRows");
  if (!screen || !rows) return;
  auto& scores = screen->AddComponent<HighscoreManager>();
  scores.survialObj = layout.Find("SurvivalTab");
  scores.timeObj = layout.Find("TimeTab");
  scores.dailyObj = layout.Find("DailyTab");
  // One zero for each row, so both lists can be indexed by row before a score has been put in
  // them.
  scores.survivalInt.assign(round_ui::kHighScoreRows, 0);
  scores.timeRushInt.assign(round_ui::kHighScoreRows, 0);
  // Rows are as wide as their holder in the layout, which therefore must have a RectTransform;
  // there is no check for it.
  const float width = rows->GetComponent<eng::RectTransform>()->rectSize().x;
  for (int i = 0; i < round_ui::kHighScoreRows; ++i) {
    // The middle of row i, measured down from the holder's top edge: -35, -105, -175 and so on.
    const float y = -(static_cast<float>(i) + 0.5f) * kScoreRowHeight;
    eng::Text& score = score_rows::Add(engine, *rows, i, {0.5f, 1}, {0, y}, width, kRow);
    scores.listText.emplace_back(&score);
    // The score text is a direct child of its row, so its parent is where the watch button
    // belongs. This breaks if score_rows::Add ever nests the text deeper.
    eng::GameObject& row = *score.gameObject().parent();
    scores.watchButtons.emplace_back(&watch_buttons::Add(engine, row, {0, 0.5f}, {kRowWatchX, 0},
                                                         kRowWatchSize, kRowOlderLabel));
  }
}

// The manager goes on the screen and the badges go into the rows holder, made from the same
// category table that the missions dialog takes.
void AddAchievements(eng::Engine& engine, const ui_layout::Layout& layout,
                     const std::vector<achievements::Category>& table) {
  eng::GameObject* screen = layout.Find("Achievements");
  eng::GameObject* rows = layout.Find("AchievementRows");
  if (!screen || !rows) return;
  achievement_screens::AddBadges(engine, *rows, screen->AddComponent<AchivementManager>(), table);
}

// The brain shop sells the packs through the purchase service; its balance is the menu's.
void AddBrainShop(const ui_layout::Layout& layout) {
  eng::GameObject* screen = layout.Find("shop");
  if (!screen) return;
  auto& shop = screen->AddComponent<IAPZombie>();
  shop.currentBrain = Part<eng::Text>(layout, "BrainCount");
  // Widget names come from the pack's size: a pack of 50 brains would need "Pack50" and
  // "Pack50Price". A button and a price are added for each pack even when the layout lacks them,
  // so both lists keep the order and length of kPacks.
  for (const IAPZombie::Pack& pack : IAPZombie::kPacks) {
    const std::string name = "Pack" + std::to_string(pack.brains);
    shop.packButtons.emplace_back(layout.Find(name));
    shop.packPrices.push_back(Part<eng::Text>(layout, (name + "Price").c_str()));
  }
  shop.restoreButton = layout.Find("RestorePurchases");
  shop.noStoreLook = layout.Find("ShopQuiet");
  if (eng::GameObject* toast = layout.Find("BrainToast")) {
    toast->AddComponent<SelfHide>();  // its moment ends by hiding it
    shop.rewardToast = toast;
  }
}

// Each Buy button of the item shop looks as a tap on it would act.
void AddBuyLooks(const ui_layout::Layout& layout) {
  // The price and key here feed the look of the button. The look tells the truth only while they
  // equal what the tap itself charges and adds to.
  const struct {
    const char* button;
    int price;
    std::string_view key;
  } buys[] = {{"BuyMeat", 5, keys::kCountMeat},
              {"BuyLighting", 10, keys::kCountLighting},
              {"BuyBomb", 15, keys::kCountBomb}};
  for (const auto& buy : buys) {
    eng::GameObject* button = layout.Find(buy.button);
    if (!button) continue;
    auto& look = button->AddComponent<BuyLook>();
    look.price = buy.price;
    look.key = buy.key;
    look.face = Part<eng::Image>(layout, buy.button);
    // The price text is named after its button, as "BuyMeatPrice" is for "BuyMeat".
    look.priceText = Part<eng::Text>(layout, (std::string(buy.button) + "Price").c_str());
  }
}

// The settings' access rows, on the menu controller's object so that its buttons reach them.
void AddAccessRows(const ui_layout::Layout& layout, UIManager& manager) {
  auto& rows = manager.gameObject().AddComponent<AccessSettingsPanel>();
  rows.reduceMotionText = Part<eng::Text>(layout, "ReduceMotionValue");
  rows.leftHandText = Part<eng::Text>(layout, "LeftHandValue");
  rows.gameSpeedText = Part<eng::Text>(layout, "GameSpeedValue");
  rows.holdAssistText = Part<eng::Text>(layout, "HoldAssistValue");
}

// A locked mode's picture is grey and dim on its locked card, as a locked achievement's is.
void GreyWhileLocked(const ui_layout::Layout& layout, const UIManager& manager) {
  for (auto [card, icon] :
       {std::pair{"SurvivalMode", "SurvivalModeIcon"},
        std::pair{"TimeRushMode", "TimeRushModeIcon"}, std::pair{"DailyMode", "DailyModeIcon"}}) {
    eng::GameObject* picture = layout.Find(icon);
    if (!picture) continue;
    auto& look = picture->AddComponent<BadgeIconLook>();
    // The look follows the card's own image: when the card carries the locked sprite, the picture
    // on it counts as locked. The sprite is taken from the controller, so WireController must have
    // run by now.
    look.badge = Part<eng::Image>(layout, card);
    look.lockedSprite = manager.unlockSprite[1];
  }
}

// The glow a press of the play or help button shows goes when the press ends, wherever it ends.
void AddGlowHiders(const ui_layout::Layout& layout) {
  for (const char* glow : {"PlayGlow", "HelpGlow"})
    if (eng::GameObject* o = layout.Find(glow)) o->AddComponent<SetFalse>();
}

// The title screen lets touches through while it leaves.
void AddTitleTouchSwitch(const ui_layout::Layout& layout) {
  // Start1 is what the "SetAc" events in the title's animation are meant for: 1 as the screen
  // comes in, 0 as it starts to leave.
  if (eng::GameObject* title = layout.Find("start1")) title->AddComponent<Start1>();
}

void AddHelp(eng::Engine& engine, const ui_layout::Layout& layout) {
  eng::GameObject* screen = layout.Find("Help");
  if (!screen) return;
  auto& help = screen->AddComponent<HelpScreen>();
  help.titleMenu = layout.Find("start1");
  help.pages = layout.Get<eng::ScrollRect>("HelpPages");
  help.nextArrow = layout.Find("HelpNext");
  // Found although it isn't in the data file, because BuildMenuScene names the controller's object
  // to the layout.
  help.menu = layout.Find("UIManager");
  // AddDots copes with a missing row or view, so a help screen without pages simply gets no dots.
  AddDots(engine, layout.Find("HelpDots"), help.pages.get());
}

}  // namespace

void BuildMenuScene(eng::Engine& engine, const MenuData& data) {
  // Stays open until the function returns, by whichever way, so the whole scene is made within one
  // build.
  eng::Engine::BuildScope scope(engine);
  AddCamera(engine);
  UIManager& manager = AddController(engine);
  eng::GameObject& canvas = AddCanvas(engine);
  ui_layout::Layout layout(kLayoutFile);
  // Has to come before the help screen and the final wiring, which look the controller up by this
  // name.
  layout.Name("UIManager", manager.gameObject());
  eng::Resources* resources = engine.resources();
  // Having no resources at all is treated like a missing file.
  const std::optional<std::string> text =
      resources ? resources->LoadText(kLayoutFile) : std::nullopt;
  if (!text) {
    eng::Log::Error(std::string(kLayoutFile) + ": not found; the menu has no screens");
    return;
  }
  // When the layout can't be built, none of the helpers run; the camera, the controller and the
  // canvas stay as they are.
  if (!layout.Build(engine, canvas, *text)) return;
  WireController(layout, manager, data.settings);
  AddLevelTable(engine, layout, manager, data.hardLevels);
  AddHighScores(engine, layout);
  AddAchievements(engine, layout, data.achievements);
  AddHelp(engine, layout);
  AddBrainShop(layout);
  AddBuyLooks(layout);
  AddTitleTouchSwitch(layout);
  AddAccessRows(layout, manager);
  GreyWhileLocked(layout, manager);
  AddGlowHiders(layout);
  layout.Wire();  // last: every behaviour a button calls is on its object
}
