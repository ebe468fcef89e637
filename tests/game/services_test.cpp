// The outside services through whole frames, with scripted stand-ins: interstitials after a
// level clear and their interval, rewarded videos from the item bar and the brain shop, the
// brain packs of the purchase service, the balance shared by two panels, the lucky reward and
// the rate prompt.
#include <string>
#include <vector>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "items/each_item.h"
#include "platform/log.h"
#include "play/check_heart.h"
#include "scenes/game_settings.h"
#include "scenes/outside_dialogs.h"
#include "services/ads_manager.h"
#include "services/iap_zombie.h"
#include "services/rate_manager.h"
#include "services/service_card.h"
#include "services/shop_brain_manager.h"
#include "services/test_code.h"
#include "support/menu_fixture.h"
#include "ui/dialog_call.h"
#include "ui/ui_story_manager.h"

namespace {

// Times are in milliseconds, the unit of device.now.unixMillis, so kMinute is 60,000 and kHour
// 3,600,000.
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
const std::string kPack162 = "net.tombthumper.game.tombthumper162shop";

class Services : public tt_test::MenuFixture {
 protected:
  // An absent key counts as 3, so a store holding none of the three sums to 9. The tests compare
  // this sum before and after a step, which makes a grant of the wrong kind invisible here; a test
  // that cares which kind was granted reads that key itself.
  int Items() const {
    return prefs.GetInt(keys::kCountMeat, 3) + prefs.GetInt(keys::kCountLighting, 3) +
           prefs.GetInt(keys::kCountBomb, 3);
  }
  int Brains() const { return prefs.GetInt(keys::kCountBrainHit, 0); }
  // Puts the wall clock at an absolute time and runs nothing, so a test then calls the check it
  // wants. Seconds() is what plays frames.
  void SetClock(std::int64_t millis) { device.now.unixMillis = millis; }
  // The level-clear hook of the round controller, as it runs one second after a clear.
  void ClearHook() { engine.FindComponent<CheckHeart>()->ShowAds(); }

  // A level with a video ready or not.
  void PlayWithVideo(bool ready) {
    // Set before the load because the reward button takes its state when the scene starts and
    // afterwards follows the video just once a minute.
    ads.ready = ready;
    LoadPlayScene(scenes::kLevel);
  }
  bool Paused() const { return engine.time().timeScale() == 0; }
  // Frames enough for a dialog's closing animation.
  void AfterClosing() { Seconds(0.6f); }

  // The brain shop of the menu, reached from the survival item shop.
  void OpenBrainShop(int brains) {
    // The saved values go in before OpenMenu, so the menu and the shop start from them. Each click
    // below is followed by 0.6 s, as in AfterClosing, to let the dialogs finish moving before the
    // next button is looked for.
    prefs.SetInt(keys::kFirst, 1);
    prefs.SetInt(keys::kCurrentLevel, 15);
    prefs.SetInt(keys::kCountBrainHit, brains);
    OpenMenu();
    Click("PlayButton");
    Seconds(0.6f);
    Click("SurvivalMode");
    Seconds(0.6f);
    Click("MoreBrains");
    Seconds(0.6f);
    // A failed ASSERT returns from this helper alone; the calling test runs on, and its next
    // checks on the shop fail as well.
    ASSERT_TRUE(Showing("shop"));
  }
  std::string MenuBalance() { return Widget("BrainCount").GetComponent<eng::Text>()->text(); }

  // Lives as long as the fixture, so a line logged at any step of a test can still be checked
  // later on.
  eng::LogCapture log;
};

// The interval counts from AdsManager::lastAdsTime, which is 0 at start-up: 59 s is too early and
// 61 s is enough. Showing moves lastAdsTime to 61 s, so at 100 s only 39 s have passed and nothing
// shows.
TEST_F(Services, InterstitialsWaitForTheIntervalFromStartUp) {
  SetClock(59 * kSecond);
  ClearHook();
  EXPECT_EQ(host.CountOf("s"), 0) << "59 s after start-up";
  EXPECT_EQ(host.CountOf("l", "ShowInters"), 0);
  SetClock(61 * kSecond);
  ClearHook();
  EXPECT_EQ(host.CountOf("l", "ShowInters"), 1);
  EXPECT_EQ(host.CountOf("s"), 1);
  EXPECT_EQ(AdsManager::lastAdsTime.unixMillis, 61 * kSecond) << "the interval starts again";
  SetClock(100 * kSecond);
  ClearHook();
  EXPECT_EQ(host.CountOf("s"), 1);
  // The clock still stands at 100 s. The same 39 s now exceed the remote interval of 30 s, so the
  // value takes effect at the next check without a reload.
  remoteConfig.values[AdsManager::kAdCountTime] = 30;
  ClearHook();
  EXPECT_EQ(host.CountOf("s"), 2) << "the remote interval";
}

// Time enough has passed, yet lastAdsTime stays 0: a call that could show nothing does not use up
// the interval.
TEST_F(Services, WithoutAHostNoInterstitialAndTheIntervalStays) {
  host.present = false;
  SetClock(61 * kSecond);
  ClearHook();
  EXPECT_TRUE(host.calls.empty());
  EXPECT_EQ(AdsManager::lastAdsTime.unixMillis, 0);
}

TEST_F(Services, ItemVideoFromTheItemBar) {
  struct Case {
    eng::ShowResult result;
    int items;
  };
  for (const Case c : {Case{eng::ShowResult::Skipped, 0}, Case{eng::ShowResult::Failed, 0},
                       Case{eng::ShowResult::Finished, 1}}) {
    // Each result gets a freshly loaded level, but the saved item counts carry over from pass to
    // pass, so the sum to compare with is taken again just before the click.
    PlayWithVideo(true);
    ASSERT_TRUE(Showing("RewardItem")) << "the reward button shows while a video is ready";
    const int items = Items();
    Click("RewardItem");
    EXPECT_EQ(ads.shows, 1);
    EXPECT_TRUE(Paused()) << "play stands still while the video plays";
    // Answer hands the result to the video that is waiting and returns false when none is. The
    // grant and the end of the pause both happen within this call, as no frame runs before the
    // checks.
    ASSERT_TRUE(ads.Answer(c.result));
    EXPECT_EQ(Items(), items + c.items) << eng::ShowResultName(c.result);
    EXPECT_FALSE(Paused()) << eng::ShowResultName(c.result);
    AfterClosing();
    EXPECT_FALSE(Showing("PauseDialog"));
    // The count would otherwise grow to 2 in the next pass, where exactly one show is expected
    // again.
    ads.shows = 0;
  }
}

// A stand-in's full-screen card holds the back key while it shows, as a phone's own screen
// would: the round under it is not paused by it; once the card is gone, the back key pauses.
TEST_F(Services, ACardHoldsTheBackKeyWhileItShows) {
  PlayWithVideo(false);
  auto& card = engine.CreateObject("Card").AddComponent<ServiceCard>();
  Frames(1);
  engine.input().PressBack();
  Frames(2);
  EXPECT_FALSE(Paused());
  card.Close(ServiceCard::Outcome::Skipped);
  // Gives the closed card a frame to let go of the back key before it is pressed again.
  Frames(1);
  engine.input().PressBack();
  Frames(2);
  EXPECT_TRUE(Paused());
}

// The kind comes from a random whole number from 1 to 3, scripted here so that each branch runs
// once: 1 grants meat, 2 a bomb, 3 lighting.
TEST_F(Services, FinishedItemVideosGrantEachKindOneTimeInThree) {
  PlayWithVideo(true);
  // Indexed by draw - 1. The saved names are spelled out, so a renamed key fails here: the old
  // name would read as the default 3 and never reach before + 1.
  const char* keys_by_draw[] = {"countMeat", "countBomb", "countLighting"};
  for (int draw = 1; draw <= 3; ++draw) {
    const int before = prefs.GetInt(keys_by_draw[draw - 1], 3);
    engine.random().ScriptInts({draw});
    EachItem::instanceEI->RewardClick();
    ASSERT_TRUE(ads.Answer(eng::ShowResult::Finished));
    EXPECT_EQ(prefs.GetInt(keys_by_draw[draw - 1], 3), before + 1) << draw;
  }
}

TEST_F(Services, NoReadyVideoDoesNothing) {
  PlayWithVideo(false);
  EXPECT_FALSE(Showing("RewardItem")) << "no reward button without a video";
  const int items = Items();
  EachItem::instanceEI->RewardClick();
  EXPECT_EQ(ads.shows, 0);
  // False means no video was waiting, which confirms that RewardClick started none.
  EXPECT_FALSE(ads.Answer(eng::ShowResult::Finished));
  EXPECT_EQ(Items(), items);
  EXPECT_FALSE(Paused());
}

// The check runs at each full minute after the load. The video is lost at once, but the button
// stays at 59 s and goes by 61 s; the next 60 s reach 121 s, past the check at 120 s that brings
// it back.
TEST_F(Services, TheHintButtonFollowsTheVideoEveryMinute) {
  PlayWithVideo(true);
  ads.ready = false;
  Seconds(59);
  EXPECT_TRUE(Showing("RewardItem"));
  Seconds(2);
  EXPECT_FALSE(Showing("RewardItem"));
  ads.ready = true;
  Seconds(60);
  EXPECT_TRUE(Showing("RewardItem"));
}

// A stand-in is not ready while its own video shows: the check in the middle of a video keeps
// the button, which is there again for the next video.
TEST_F(Services, TheHintButtonStaysThroughAVideo) {
  ads.ready = true;
  OpenBrainShop(10);
  // 30 s before the click and 31 s during the video make 61 s, so a minute check is sure to fall
  // in this stretch, and it falls while the video is open if the minute began with the shop.
  Seconds(30);
  Click("BrainVideo");
  ads.ready = false;
  Seconds(31);
  EXPECT_TRUE(Showing("BrainVideo"));
  ASSERT_TRUE(ads.Answer(eng::ShowResult::Finished));
  ads.ready = true;
  Click("BrainVideo");
  EXPECT_EQ(ads.shows, 2);
  Seconds(60);
  EXPECT_TRUE(Showing("BrainVideo"));
}

// A finished video adds 2, so 10 becomes 12. The saved count, the static copy in IAPZombie and the
// menu label must agree at once, and two more frames must not change the label again.
TEST_F(Services, BrainVideoFromTheBrainShop) {
  ads.ready = true;
  OpenBrainShop(10);
  Click("BrainVideo");
  ASSERT_TRUE(ads.Answer(eng::ShowResult::Skipped));
  EXPECT_EQ(Brains(), 10) << "a skipped brains video grants nothing";
  Click("BrainVideo");
  ASSERT_TRUE(ads.Answer(eng::ShowResult::Finished));
  EXPECT_EQ(Brains(), 12);
  EXPECT_EQ(IAPZombie::countBrainHit, 12);
  EXPECT_EQ(MenuBalance(), "x12");
  EXPECT_FALSE(Paused()) << "a brains video resumes nothing";
  EXPECT_TRUE(log.Contains("Buy 2 Coin"));
  Frames(2);
  EXPECT_EQ(MenuBalance(), "x12");
}

// Follows a purchase from the shop opening, which initializes the store once with six products, to
// the credit. Brains change in the store's completion callback, not at the click: the count stays
// 5 through the start and the failure.
TEST_F(Services, BrainPacksAreCreditedOnlyWhenTheStoreCompletesThem) {
  OpenBrainShop(5);
  ASSERT_EQ(store.initializations, 1);
  ASSERT_EQ(store.definitions.size(), 6u);
  EXPECT_EQ(store.definitions[3].id, kPack162);
  store.Ready();
  EXPECT_TRUE(log.Contains("OnInitialized: PASS"));
  Frames(1);  // the packs are offered from the next frame on
  Click("Pack162");
  ASSERT_EQ(store.started, std::vector<std::string>{kPack162});
  EXPECT_TRUE(log.Contains("Purchasing product asychronously: '" + kPack162 + "'"));
  EXPECT_EQ(Brains(), 5) << "nothing until the store answers";

  store.Fail(kPack162, eng::PurchaseFailureReason::UserCancelled);
  EXPECT_TRUE(log.Contains("OnPurchaseFailed: FAIL. Product: '" + kPack162 +
                           "', PurchaseFailureReason: UserCancelled"));
  EXPECT_EQ(Brains(), 5);

  // No new click comes before this: the completion alone credits the pack, 5 + 162 = 167, and
  // reports it to the host.
  store.Complete(kPack162);
  EXPECT_EQ(Brains(), 167);
  EXPECT_EQ(host.CountOf("l", "IAP_BuyBrain_162"), 1);
  // An unknown product is logged, credits nothing and adds no host call, yet it is answered
  // Complete like the known one, hence two equal answers below.
  store.Complete("net.tombthumper.game.tombthumper999shop");
  EXPECT_TRUE(log.Contains(
      "ProcessPurchase: FAIL. Unrecognized product: 'net.tombthumper.game.tombthumper999shop'"));
  EXPECT_EQ(Brains(), 167);
  EXPECT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(store.answers, (std::vector{eng::PurchaseProcessingResult::Complete,
                                        eng::PurchaseProcessingResult::Complete}));
  Frames(2);
  EXPECT_EQ(MenuBalance(), "x167");
}

// Each pack shows the store's own price for it, and plainly "Buy" where the store gives none.
TEST_F(Services, PacksShowTheStoresPrices) {
  OpenBrainShop(5);
  // Two packs have a price and Pack40 has none, so it falls back to IAPZombie::kNoPrice. The
  // prices are in place before Ready, and the frame after it fills in the labels.
  store.prices = {{kPack162, "3,49 EUR"}, {"net.tombthumper.game.tombthumper15shop", "$0.99"}};
  store.Ready();
  Frames(1);
  const auto price = [&](const char* pack) {
    return Widget(pack).GetComponent<eng::Text>()->text();
  };
  EXPECT_EQ(price("Pack15Price"), "$0.99");
  EXPECT_EQ(price("Pack162Price"), "3,49 EUR");
  EXPECT_EQ(price("Pack40Price"), IAPZombie::kNoPrice);
  EXPECT_TRUE(Showing("Pack162Price"));
}

// "+2 brains" comes with the video's brains, on the shop, and is gone after its moment.
TEST_F(Services, AVideosBrainsArriveWithAToast) {
  ads.ready = true;
  OpenBrainShop(10);
  EXPECT_FALSE(Showing("BrainToast"));
  Click("BrainVideo");
  ASSERT_TRUE(ads.Answer(eng::ShowResult::Skipped));
  Frames(1);
  EXPECT_FALSE(Showing("BrainToast")) << "nothing was granted";
  Click("BrainVideo");
  ASSERT_TRUE(ads.Answer(eng::ShowResult::Finished));
  Frames(1);
  EXPECT_TRUE(Showing("BrainToast"));
  EXPECT_EQ(Widget("BrainToastText").GetComponent<eng::Text>()->text(), "+2 brains");
  // Brackets how long the toast stays: still there after about 1.2 s, gone by about 1.7 s.
  Seconds(1.2f);
  EXPECT_TRUE(Showing("BrainToast")) << "it stays long enough to be read";
  Seconds(0.5f);
  EXPECT_FALSE(Showing("BrainToast"));
}

// Until the store is set up the packs are not offered, and restoring never is where the platform
// cannot restore; the actions still answer with their log lines.
TEST_F(Services, PurchasesBeforeTheStoreIsReadyStartNothing) {
  OpenBrainShop(5);
  // The shop is called directly because its buttons are hidden at this stage; the actions must
  // guard themselves and not rely on the button being out of reach.
  IAPZombie& shop = *Widget("shop").GetComponent<IAPZombie>();
  EXPECT_FALSE(Showing("Pack15"));
  EXPECT_FALSE(Showing("Pack808"));
  EXPECT_FALSE(Showing("RestorePurchases"));
  shop.BuyTOMBTHUMPER15Shop();
  EXPECT_TRUE(log.Contains("BuyProductID FAIL. Not initialized."));
  shop.RestorePurchases();
  EXPECT_TRUE(log.Contains("RestorePurchases FAIL. Not initialized."));
  store.Refuse(eng::InitializationFailureReason::PurchasingUnavailable);
  EXPECT_TRUE(log.Contains("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
  Frames(1);
  EXPECT_FALSE(Showing("Pack15"));
  shop.BuyTOMBTHUMPER15Shop();
  EXPECT_TRUE(store.started.empty());
  EXPECT_EQ(Brains(), 5);
  // A refusal is not final: when the store becomes ready later, the packs are offered after the
  // next frame.
  store.Ready();
  Frames(1);
  EXPECT_TRUE(Showing("Pack15"));
  EXPECT_TRUE(Showing("Pack808"));
  EXPECT_FALSE(Showing("RestorePurchases"));
  shop.RestorePurchases();
  EXPECT_TRUE(
      log.Contains("RestorePurchases FAIL. Not supported on this platform. Current = "
                   "Scripted"));
}

// The second panel credits what its pack reads; neither panel's copy of the balance, stale or
// not, ever overwrites what the other saved.
TEST_F(Services, TwoPanelsNeverLoseEachOthersBrains) {
  OpenBrainShop(100);
  store.Ready();
  eng::GameObject& panel = engine.CreateObject("FreePacks");
  auto& free_packs = panel.AddComponent<ShopBrainManager>();
  eng::GameObject& pack = engine.CreateObject("Pack40", &panel);
  // BuyBrain finds the amount in the text under the pack's fourth child, so the pack needs four
  // parts before Amount can hang on Child(3). The text " x40 " must read as 40 despite the spaces
  // and the x.
  for (int i = 0; i < 4; ++i) engine.CreateObject("Part" + std::to_string(i), &pack);
  engine.CreateObject("Amount", &pack.Child(3)).AddComponent<eng::Text>().SetText(" x40 ");
  free_packs.currentBrainTxt = &engine.CreateObject("Label").AddComponent<eng::Text>();
  panel.SetActive(false);
  Frames(1);

  // Adding to this stale copy would save 41. The panel must reread the saved 100 on becoming
  // active, so that the pack gives 100 + 40 = 140.
  ShopBrainManager::countBrainHit = 1;  // a copy left stale
  panel.SetActive(true);
  Frames(1);
  EXPECT_EQ(Brains(), 100) << "the panel takes up the saved balance when it becomes active";
  EXPECT_EQ(free_packs.currentBrainTxt->text(), "x100");
  free_packs.BuyBrain(&pack);
  EXPECT_EQ(Brains(), 140);
  Frames(2);
  EXPECT_EQ(Brains(), 140) << "the shop's own panel, active all along, keeps the credit";
  EXPECT_EQ(MenuBalance(), "x140");

  panel.SetActive(false);
  // Bought while the second panel is inactive: 140 + 162 = 302. The shop's copy is then set to 3,
  // and two frames must not write that 3 over the saved balance.
  store.Complete(kPack162);
  IAPZombie::countBrainHit = 3;  // and the other copy left stale
  Frames(2);
  EXPECT_EQ(Brains(), 302);
  panel.SetActive(true);
  Frames(1);
  EXPECT_EQ(free_packs.currentBrainTxt->text(), "x302");
  EXPECT_EQ(Brains(), 302);
}

TEST_F(Services, AmountsThatAreNotNumbersCreditNothing) {
  OpenBrainShop(7);
  auto& free_packs = engine.CreateObject("FreePacks").AddComponent<ShopBrainManager>();
  // The whole text after the x has to be a number that fits: "x4o" is not taken as 4, and
  // 99999999999 is beyond a 32-bit int. A null pack below is ignored as well.
  for (const char* text : {"x", "x4o", "", "x99999999999"}) {
    eng::GameObject& pack = engine.CreateObject("Pack");
    for (int i = 0; i < 4; ++i) engine.CreateObject("Part", &pack);
    engine.CreateObject("Amount", &pack.Child(3)).AddComponent<eng::Text>().SetText(text);
    free_packs.BuyBrain(&pack);
    EXPECT_EQ(Brains(), 7) << text;
  }
  free_packs.BuyBrain(nullptr);
  EXPECT_EQ(Brains(), 7);
}

TEST_F(Services, LuckyRewardsCreditTheItemBarOnly) {
  ASSERT_TRUE(DialogCall::instanceDialogCall) << "the level scene holds the lucky reward";
  DialogCall& lucky = *DialogCall::instanceDialogCall;
  lucky.Open();
  AfterClosing();
  ASSERT_TRUE(Showing("LuckyDialog"));
  const int meat = prefs.GetInt(keys::kCountMeat, 3);
  Click("LuckyMeat");
  AfterClosing();
  EXPECT_FALSE(Showing("LuckyDialog")) << "one gift, then it closes";
  EXPECT_EQ(prefs.GetInt(keys::kCountMeat, 3), meat + outside_dialogs::kLuckyMeat);
  // Called directly, with the dialog already closed: the reward goes to the item bar of the level,
  // whether or not the dialog shows.
  lucky.RewardShopTangMeat(2);
  EXPECT_EQ(prefs.GetInt(keys::kCountMeat, 3), meat + outside_dialogs::kLuckyMeat + 2);

  // A later DialogCall does not take over the instance; after one frame the first is still the one
  // that is found.
  auto& second = engine.CreateObject("Second").AddComponent<DialogCall>();
  Frames(1);
  EXPECT_EQ(DialogCall::instanceDialogCall.get(), &lucky) << "one lucky dialog lives";
  EXPECT_EQ(engine.FindComponent<DialogCall>(), &lucky);
  (void)second;

  OpenMenu();
  // The menu gets a dialog of its own to call. Its rewards go through the item bar, so without one
  // the saved counts stay as they were.
  auto& in_menu = engine.CreateObject("Lucky").AddComponent<DialogCall>();
  Frames(1);
  const int items = Items();
  in_menu.RewardShopTangMeat(3);
  in_menu.RewardShopTangtLigh(3);
  in_menu.RewardShopTangtBomb(3);
  EXPECT_EQ(Items(), items) << "no item bar in the menu";
}

class RatePrompt : public Services {
 protected:
  // The level scene's prompt.
  RateManager& Prompt(DelayTimer delay = DelayTimer::_1Day) {
    // The delay is set on the prompt of the scene now loaded. A test that loads another scene has
    // to call Prompt again, since the new scene brings its own RateManager.
    RateManager* rate = RateManager::Instance();
    EXPECT_TRUE(rate) << "the level scene holds the rate prompt";
    rate->delayToShowPopup = delay;
    return *rate;
  }
  std::string Caption(RateManager& rate) { return rate.btnText->text(); }
  int FullStars(RateManager& rate) {
    int full = 0;
    // A star counts as full by its sprite, so this reads what is drawn and not a stored rating.
    for (auto& star : rate.Stars)
      full += star->gameObject().GetComponent<eng::Image>()->sprite() == "ui/star" ? 1 : 0;
    return full;
  }
};

// No star means remind later, one or two mean feedback, three or more mean rate. Going from 3 down
// to 2 must also empty the third star, so a choice replaces the one before it.
TEST_F(RatePrompt, StarsChooseTheMainButton) {
  RateManager& rate = Prompt();
  auto& test = engine.CreateObject("Test").AddComponent<TestCode>();
  AfterClosing();
  ASSERT_TRUE(Showing("RatePanel")) << "shown when its scene starts";
  EXPECT_EQ(Caption(rate), "Remind Later");
  Click("RateStar3");
  EXPECT_EQ(FullStars(rate), 3);
  EXPECT_EQ(Caption(rate), "Rate Now");
  Click("RateStar2");
  EXPECT_EQ(FullStars(rate), 2);
  EXPECT_EQ(Caption(rate), "Send Us Feedback");
  Click("RateStar1");
  EXPECT_EQ(Caption(rate), "Send Us Feedback");
  Click("RateStar5");
  EXPECT_EQ(FullStars(rate), 5);
  rate.OnApplicationPause(false);
  EXPECT_EQ(FullStars(rate), 0) << "cleared when the game comes back";
  EXPECT_EQ(Caption(rate), "Remind Later");
  EXPECT_TRUE(Showing("RatePanel"));
  test.ResetRate();
  EXPECT_EQ(RateManager::Instance(), &rate);
}

TEST_F(RatePrompt, AnswersOpenTheirLinksAndStoreRated) {
  RateManager& rate = Prompt();
  rate.Show();
  AfterClosing();
  Click("RateStar2");
  Click("RateMain");
  AfterClosing();
  EXPECT_FALSE(Showing("RatePanel"));
  ASSERT_EQ(device.openedUrls.size(), 1u);
  EXPECT_EQ(device.openedUrls[0],
            "mailto:feedback@tombthumper.net?subject=Tombthumper%20Feedback&body=");
  // Feedback does not count as having rated, whereas the store link and the refusal below both
  // store 1.
  EXPECT_EQ(prefs.GetInt(keys::kRated, 0), 0);

  rate.Show();
  AfterClosing();
  Click("RateStar4");
  Click("RateMain");
  ASSERT_EQ(device.openedUrls.size(), 2u);
  EXPECT_EQ(device.openedUrls[1], "https://tombthumper.net/?id=net.tombthumper.game&hl=en");
  EXPECT_EQ(prefs.GetInt(keys::kRated, 0), 1);

  // Cleared so that the 1 read at the end can only come from RateNever, which also opens no link:
  // the count stays at 2.
  prefs.SetInt(keys::kRated, 0);
  rate.Show();
  AfterClosing();
  Click("RateNever");
  AfterClosing();
  EXPECT_FALSE(Showing("RatePanel"));
  EXPECT_EQ(prefs.GetInt(keys::kRated, 0), 1);
  EXPECT_EQ(device.openedUrls.size(), 2u);
}

TEST_F(RatePrompt, FeedbackTextIsAlwaysEscaped) {
  EXPECT_EQ(RateManager::MyEscapeURL("Tombthumper Feedback"), "Tombthumper%20Feedback");
  EXPECT_EQ(RateManager::MyEscapeURL("a+b&c=d?e"), "a%2Bb%26c%3Dd%3Fe");
  RateManager& rate = Prompt();
  // The & and = of the text become %26 and %3D, so it stays inside the body field and cannot start
  // a second subject.
  rate.body = "Great game!&subject=other";
  EXPECT_EQ(rate.FeedbackLink(),
            "mailto:feedback@tombthumper.net?subject=Tombthumper%20Feedback"
            "&body=Great%20game%21%26subject%3Dother");
  // Only the last @ stays as the divider; the earlier one becomes %40, and ? and = become %3F and
  // %3D. Everything before the last @ is thus one local part, and no cc field arises.
  rate.email = "a@b.c?cc=evil@x.y";  // one address, whatever it holds
  EXPECT_TRUE(rate.FeedbackLink().starts_with("mailto:a%40b.c%3Fcc%3Devil@x.y?subject="));
}

// Just the id put in place of {id} is encoded; the page's own & and = stay, so hl=en remains a
// separate parameter.
TEST(StoreLink, TheApplicationIdIsEncoded) {
  GameSettings settings;
  settings.applicationId = "net.game&hl=xx #";
  settings.storePage = "https://tombthumper.net/?id={id}&hl=en";
  EXPECT_EQ(settings.StoreLink(), "https://tombthumper.net/?id=net.game%26hl%3Dxx%20%23&hl=en");
}

TEST_F(RatePrompt, RemindLaterWaitsForTheDelay) {
  struct Case {
    DelayTimer delay;
    std::int64_t early, due;
  };
  for (const Case c : {Case{DelayTimer::_30Minute, 29 * kMinute, 30 * kMinute},
                       Case{DelayTimer::_1Day, 23 * kHour, 24 * kHour},
                       Case{DelayTimer::_3Days, 71 * kHour, 72 * kHour}}) {
    // oldTimeExec is static and outlives scene loads. Without this reset the second pass would
    // find 1000 h from the first, see no time gone by and not show the prompt.
    RateManager::oldTimeExec = eng::DateTime{eng::DateTime::kEarliest};  // a run never answered
    LoadPlayScene(scenes::kLevel);
    RateManager& rate = Prompt(c.delay);
    SetClock(1000 * kHour);
    rate.CheckForCondition();
    AfterClosing();
    ASSERT_TRUE(Showing("RatePanel")) << "never answered: shown at once";
    Click("RateMain");  // no star: remind later
    AfterClosing();
    EXPECT_FALSE(Showing("RatePanel"));
    EXPECT_EQ(rate.oldTimeExec.unixMillis, 1000 * kHour);
    LoadPlayScene(scenes::kLevel);  // the reminder holds for the run, in every scene
    RateManager& next = Prompt(c.delay);
    // The early time falls one minute or one hour short of the delay, and the due time is exactly
    // the delay, which already counts as passed.
    SetClock(1000 * kHour + c.early);
    next.CheckForCondition();
    AfterClosing();
    EXPECT_FALSE(Showing("RatePanel")) << static_cast<int>(c.delay);
    SetClock(1000 * kHour + c.due);
    next.CheckForCondition();
    EXPECT_TRUE(Showing("RatePanel")) << static_cast<int>(c.delay);
  }
  // From the last case: 72 hours are 4320 minutes or 3 days.
  EXPECT_TRUE(log.Contains("Minutes Passed 4320.000000, Days Passed 3.000000"));
}

}  // namespace
