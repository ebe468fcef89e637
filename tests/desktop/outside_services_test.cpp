// The outside services the desktop and the page lend the engine: by default there is no store
// (the brain packs are not offered) and no advertisement (the host records its events and drops
// interstitials), and a short break stands in for a rewarded video, saying what it is; the test
// store and a card for each interstitial come only when asked for.
#include "common/outside_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "common/disk_files.h"
#include "core/scene_names.h"
#include "core/shared_values.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/widgets.h"
#include "scenes/game_scenes.h"
#include "services/ads_manager.h"
#include "services/iap_zombie.h"
#include "services/service_card.h"

namespace {

class OutsideServicesTest : public ::testing::Test {
 protected:
  // The menu's brain shop, open, with the services a front end lends for `choices`.
  void OpenBrainShop(const app::OutsideChoices& choices) {
    engine.reset();
    log.emplace();
    ResetSharedValues();
    outside.emplace(choices, "Desktop");
    eng::EngineServices services{
        .prefs = &prefs, .audio = nullptr, .device = &device, .resources = &resources, .seed = 1};
    outside->Lend(services);
    engine = std::make_unique<eng::Engine>(services);
    RegisterGameScenes(*engine);
    engine->LoadScene(std::string(scenes::kStart));
    Frames(1);
    Named("shop")->SetActive(true);
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->RunFrame(1.0f / 60);
  }
  eng::GameObject* Named(std::string_view name) const {
    for (eng::Component* c : engine->componentsInOrder())
      if (c && c->gameObject().name() == name) return &c->gameObject();
    return nullptr;
  }
  bool PacksOffered() const {
    const IAPZombie& shop = *engine->FindComponent<IAPZombie>();
    EXPECT_EQ(shop.packButtons.size(), IAPZombie::kPacks.size());
    for (const eng::ObjectRef& pack : shop.packButtons)
      if (!pack || !pack->ActiveInHierarchy()) return false;
    return true;
  }
  // The texts of the card on show, or none.
  std::string CardText() const {
    const ServiceCard* card = engine->FindComponent<ServiceCard>();
    if (!card) return "";
    std::string all;
    for (eng::Component* c : engine->componentsInOrder())
      if (const auto* text = dynamic_cast<const eng::Text*>(c))
        for (const eng::GameObject* o = &text->gameObject(); o; o = o->parent())
          if (o == &card->gameObject()) all += text->text() + "|";
    return all;
  }

  app::DiskFiles files;
  eng::FolderResources resources{files, TT_DATA_DIR};
  eng::MemoryPrefs prefs;
  eng::HeadlessDevice device;
  std::optional<eng::LogCapture> log;
  std::optional<app::OutsideServices> outside;
  std::unique_ptr<eng::Engine> engine;  // goes before the services it was lent
};

TEST_F(OutsideServicesTest, TheStoreAndTheAdvertisementCardComeOnlyWhenAskedFor) {
  struct Case {
    bool store, cards;
  };
  for (const Case& c :
       {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    const std::string what =
        std::string(c.store ? "store" : "no store") + ", " + (c.cards ? "cards" : "no cards");
    device.now.unixMillis = 0;
    app::OutsideChoices choices;
    choices.testStore = c.store;
    choices.adCards = c.cards;
    OpenBrainShop(choices);
    EXPECT_EQ(IAPZombie::IsInitialized(), c.store) << what;
    EXPECT_EQ(log->Contains("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"),
              !c.store)
        << what;
    EXPECT_EQ(PacksOffered(), c.store) << what;
    if (c.store) {
      // The test store prices every pack, as a real store would.
      for (const IAPZombie::Pack& pack : IAPZombie::kPacks) {
        const std::string& price = Named("Pack" + std::to_string(pack.brains) + "Price")
                                       ->GetComponent<eng::Text>()
                                       ->text();
        EXPECT_EQ(price.front(), '$') << pack.brains << ": " << price;
      }
    }
    EXPECT_FALSE(Named("RestorePurchases")->activeSelf()) << "no restoring here: " << what;
    EXPECT_EQ(CardText(), "") << what;

    device.now.unixMillis = 61'000;  // the first interstitial is due
    AdsManager::display();
    Frames(1);
    EXPECT_TRUE(log->Contains("host event ShowInters")) << what;
    EXPECT_EQ(CardText().find("Advertisement") != std::string::npos, c.cards) << what;
  }
}

// A short break for a reward, and it says so: no word of a video or an advertisement.
TEST_F(OutsideServicesTest, TheRewardedBreakSaysWhatItIs) {
  OpenBrainShop({});
  ASSERT_TRUE(AdsManager::_instance);
  AdsManager::_instance->ShowRewarded(AdsManager::kBrainReward);
  Frames(1);
  const std::string card = CardText();
  EXPECT_NE(card.find("Short break"), std::string::npos) << card;
  EXPECT_NE(card.find("Reward in 5 s"), std::string::npos) << card;
  for (const char* word : {"video", "Video", "advert", "Advert"})
    EXPECT_EQ(card.find(word), std::string::npos) << card;
}

}  // namespace
