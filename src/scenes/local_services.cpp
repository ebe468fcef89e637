/*
 * Answers the game's calls for videos, host events and purchases on the device itself, with a card
 * on the screen. LocalAds, LocalHost and TestStore each describe their card to BuildCard, which
 * makes a canvas of its own above the scene and wires its buttons to the ServiceCard component.
 * The result comes back later through the card's onClosed, which LocalAds turns into a show result
 * and TestStore into a purchase or a failure. The callbacks therefore run after the call that
 * opened the card has returned.
 */
#include "scenes/local_services.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/audio.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "scenes/widget_builders.h"
#include "services/service_card.h"

namespace local_services {
namespace {

using widgets::AddText;
using widgets::AddWidget;

constexpr int kCardOrder = 1000;  // above every scene's canvases
constexpr eng::Vec2 kCentre{0.5f, 0.5f};
constexpr eng::Vec2 kPanelSize{620, 520};
constexpr eng::Vec2 kButtonSize{250, 104};
// Measured from centre to centre: with buttons 250 wide, 30 units stay free between two
// neighbours.
constexpr float kButtonGap = 280;
const eng::Color kTitleColor{1, 0.914f, 0.659f, 1};
// The test store's prices, by the order the products are defined in: a price text like a real
// store's, so that the shop can be seen as it would be; the card says that nothing is charged.
constexpr std::array<std::string_view, 6> kTestPrices{"$0.99", "$1.99",  "$3.99",
                                                      "$6.99", "$14.99", "$24.99"};

struct CardButton {
  std::string label;
  // Used twice: as the name of the button's object and as the method called on the card when it is
  // pressed, so it has to be one that ServiceCard answers to.
  std::string action;
  bool secondary = false;  // drawn as the quieter choice
};

struct CardText {
  std::string title;
  std::string body;
  std::string countdown;  // "#" stands for the seconds left; empty: none shown
};

// The whole screen dimmed, a panel with a title, a text, a countdown and a row of buttons that
// call the card's actions. The dim takes every touch, so nothing under the card is pressed.
ServiceCard& BuildCard(eng::Engine& engine, const CardText& text,
                       const std::vector<CardButton>& buttons, float seconds) {
  eng::Engine::BuildScope scope(engine);
  eng::GameObject& root = engine.CreateObject("ServiceCard");
  root.AddComponent<eng::Canvas>().sortingOrder = kCardOrder;
  root.AddComponent<eng::RectTransform>();
  // Anchored from corner to corner with no size of its own, the dim stretches over the whole
  // canvas. It is made before the panel, so the panel and its buttons lie over it and still get
  // their touches.
  eng::RectTransform& dim = AddWidget(engine, root, "Dim", {0, 0}, {0, 0}, {0, 0});
  dim.SetAnchorMax({1, 1});
  dim.gameObject().AddComponent<eng::Image>().SetSprite("ui/dim");
  dim.gameObject().AddComponent<eng::Button>();
  eng::GameObject& panel =
      AddWidget(engine, root, "Panel", kCentre, {0, 0}, kPanelSize).gameObject();
  panel.AddComponent<eng::Image>().SetSprite("menu/panel");
  AddText(engine, panel, "Title", kCentre, {0, 180}, {540, 80}, 46, text.title)
      .SetColor(kTitleColor);
  AddText(engine, panel, "Body", kCentre, {0, 50}, {540, 160}, 30, text.body).SetWrap(true);
  auto& card = root.AddComponent<ServiceCard>();
  card.seconds = seconds;
  card.countdownText = text.countdown;
  // With an empty text no label is made and the card's `countdown` keeps its default.
  if (!text.countdown.empty())
    card.countdown = &AddText(engine, panel, "Countdown", kCentre, {0, -50}, {540, 60}, 36);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Centres the row on the panel: one button stands at 0, two at -140 and 140. Two take up 530
    // of the panel's 620 units, so a third would not fit.
    const float x =
        (static_cast<float>(i) - static_cast<float>(buttons.size() - 1) / 2) * kButtonGap;
    eng::GameObject& b =
        AddWidget(engine, panel, buttons[i].action, kCentre, {x, -160}, kButtonSize).gameObject();
    b.AddComponent<eng::Image>().SetSprite(buttons[i].secondary ? "menu/button" : "ui/button");
    auto& button = b.AddComponent<eng::Button>();
    button.onClick = {{&root, buttons[i].action}};
    button.pressedScale = 0.94f;
    AddText(engine, b, "Label", kCentre, {0, 4}, {230, 80}, 36, buttons[i].label);
  }
  return card;
}

// The mode outweighs the outcome: in Fails mode each way of closing the card gives Failed.
// Otherwise only a card that ran to its end earns Finished, and closing it early gives Skipped.
eng::ShowResult ResultOf(ServiceCard::Outcome outcome, VideoMode mode) {
  if (mode == VideoMode::Fails) return eng::ShowResult::Failed;
  return outcome == ServiceCard::Outcome::Ended ? eng::ShowResult::Finished
                                                : eng::ShowResult::Skipped;
}

}  // namespace

// There is nothing to load, so the id only goes to the log.
void LocalAds::Initialize(const std::string& gameId) {
  initialized_ = true;
  eng::Log::Info("local videos for \"" + gameId + "\"");
}

// The game's sound stops while the break lasts, as it would for a real video.
void LocalAds::Show(ResultHandler handler) {
  eng::Engine* engine = eng::Engine::Current();
  // Without an engine or a ready video no card opens and the handler is not called.
  if (!engine || !IsReady()) return;
  const bool fails = mode_ == VideoMode::Fails;
  const CardText text =
      fails ? CardText{"Short break", "The break could not start. No reward this time.", ""}
            : CardText{"Short break",
                       "Rest your fingers for five seconds and the reward is yours. Skip, and "
                       "there is none.",
                       "Reward in # s"};
  // Both cards have a single button with the action "Skip"; only its label differs, since a break
  // that failed has nothing to skip.
  const std::vector<CardButton> buttons = fails ? std::vector<CardButton>{{"Close", "Skip"}}
                                                : std::vector<CardButton>{{"Skip", "Skip"}};
  ServiceCard& card = BuildCard(*engine, text, buttons, fails ? 0 : kVideoSeconds);
  card_ = &card.gameObject();
  eng::Audio& audio = engine->audio();
  // Remembered before pausing, so that a game whose sound was already paused stays that way after
  // the card closes.
  const bool was_paused = audio.paused();
  audio.SetPaused(true);
  // The mode is copied as it is now, so changing it while the card is open does not alter this
  // video's result. The sound is put back before the handler runs, and the engine is looked up
  // again because this happens later.
  card.onClosed = [handler = std::move(handler), mode = mode_, was_paused](ServiceCard::Outcome o) {
    if (eng::Engine* e = eng::Engine::Current()) e->audio().SetPaused(was_paused);
    handler(ResultOf(o, mode));
  };
}

// Knows two methods: "l" logs its first argument, or an empty text without one, and "s" shows the
// advertisement card. Other names end in a warning, and so does "s" while there is no engine. No
// onClosed is set on the card, so the caller is not told when it closes.
void LocalHost::Call(std::string_view method, const std::vector<std::string>& args) {
  if (method == "l") {
    eng::Log::Info("host event " + (args.empty() ? std::string() : args[0]));
    return;
  }
  eng::Engine* engine = eng::Engine::Current();
  if (method != "s" || !engine) {
    eng::Log::Warning("host: no method \"" + std::string(method) + "\"");
    return;
  }
  if (!cards_) return;  // no advertisements here
  BuildCard(
      *engine,
      {"Advertisement", "A stand-in for the advertisement shown between levels.", "Closes in # s"},
      {{"Close", "Skip"}}, kInterstitialSeconds);
}

// Replaces the whole product list, so pointers got earlier from WithID no longer hold. The
// listener is kept by pointer and must live as long as purchases can still be answered.
void TestStore::Initialize(std::vector<eng::ProductDefinition> products,
                           eng::StoreListener& listener) {
  products_.clear();
  for (eng::ProductDefinition& d : products) {
    // The product's place in the list picks its price: the first gets $0.99, the sixth $24.99, and
    // later ones repeat the last price.
    const std::size_t i = products_.size();
    products_.push_back(
        {std::move(d.id),
         {},
         true,
         std::move(d.title),
         std::string(i < kTestPrices.size() ? kTestPrices[i] : kTestPrices.back())});
  }
  // Filled in afterwards, from the stored product, because the id was moved out of the definition
  // above.
  for (eng::Product& p : products_) p.storeSpecificId = p.id;
  // Set before the listener is told, so that it can already start a purchase from within
  // OnInitialized.
  listener_ = &listener;
  listener.OnInitialized(*this, *this);
}

const eng::Product* TestStore::WithID(std::string_view id) const {
  for (const eng::Product& p : products_)
    if (p.id == id) return &p;
  return nullptr;
}

// One purchase at a time; the player confirms or cancels it on the card.
void TestStore::InitiatePurchase(const eng::Product& product) {
  eng::Engine* engine = eng::Engine::Current();
  if (!engine || !listener_) return;
  // A second request is refused at once through the listener, and the card already open is left as
  // it is.
  if (card_) {
    listener_->OnPurchaseFailed(product, eng::PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  // A product without a title is shown by its id, and one without a price loses the " for ..."
  // part.
  ServiceCard& card = BuildCard(*engine,
                                {"Test store",
                                 "Buy " + (product.title.empty() ? product.id : product.title) +
                                     (product.price.empty() ? "" : " for " + product.price) +
                                     "? Nothing is charged: this is a test store.",
                                 ""},
                                {{"Buy", "Confirm"}, {"Cancel", "Cancel", true}}, 0);
  card_ = &card.gameObject();
  // The product is copied because the caller's reference may be gone by the time the player
  // answers. The store is held only by pointer, so it must outlive the card.
  card.onClosed = [this, bought = product](ServiceCard::Outcome o) {
    if (!listener_) return;
    // Only "Buy" leads to ProcessPurchase; any other way of closing the card counts as cancelled
    // by the player.
    if (o == ServiceCard::Outcome::Confirmed) {
      listener_->ProcessPurchase(bought);
    } else {
      listener_->OnPurchaseFailed(bought, eng::PurchaseFailureReason::UserCancelled);
    }
  };
}

}  // namespace local_services
