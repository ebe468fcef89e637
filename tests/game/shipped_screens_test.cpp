// Every shipped screen builds with no warning in the log, and every call its buttons and
// animations make is answered: a misspelt action, in the menu's data or in a scene builder,
// fails here rather than when a player presses the button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene_names.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/log.h"
#include "scenes/local_services.h"
#include "scenes/round_ui.h"
#include "support/play_fixture.h"
#include "ui/ui_manager.h"

namespace {

// The warnings and errors written while it lives.
class WarningLog {
 public:
  WarningLog()
      : id_(eng::Log::AddSink([this](eng::LogLevel level, std::string_view line) {
          if (level >= eng::LogLevel::Warning) lines.emplace_back(line);
        })) {}
  ~WarningLog() { eng::Log::RemoveSink(id_); }
  WarningLog(const WarningLog&) = delete;
  WarningLog& operator=(const WarningLog&) = delete;
  std::vector<std::string> lines;

 private:
  int id_;
};

// A listener that takes nothing, for the test store's card.
class NoBuyer final : public eng::StoreListener {
 public:
  void OnInitialized(eng::StoreController&, eng::StoreExtensions&) override {}
  void OnInitializeFailed(eng::InitializationFailureReason) override {}
  eng::PurchaseProcessingResult ProcessPurchase(const eng::Product&) override {
    return eng::PurchaseProcessingResult::Complete;
  }
  void OnPurchaseFailed(const eng::Product&, eng::PurchaseFailureReason) override {}
};

class ShippedScreensTest : public tt_test::PlayFixture {
 protected:
  // Each call of a button, or event of an animation, whose object has no such action, as
  // "<button or animated object>: <action>".
  std::vector<std::string> Unanswered() const {
    std::vector<std::string> out;
    auto check = [&out](const eng::GameObject* receiver, const eng::GameObject& from,
                        const std::string& action) {
      if (!action.empty() && (!receiver || !receiver->HasAction(action)))
        out.push_back(from.name() + ": " + action);
    };
    for (const eng::Component* c : engine.componentsInOrder()) {
      if (!c) continue;
      if (const auto* button = dynamic_cast<const eng::Button*>(c)) {
        for (const auto* calls : {&button->onClick, &button->onPress, &button->onRelease})
          for (const eng::ButtonCall& call : *calls)
            check(button->Receiver(call), c->gameObject(), call.action);
      } else if (const auto* animator = dynamic_cast<const eng::Animator*>(c);
                 animator && animator->controller) {
        for (const eng::AnimationState& state : animator->controller->states)
          for (const eng::AnimationEvent& event : state.events)
            check(&c->gameObject(), c->gameObject(), event.action);
      }
    }
    return out;
  }
};

TEST_F(ShippedScreensTest, EveryScreenBuildsQuietlyAndEveryCallIsAnswered) {
  struct Screen {
    std::string_view scene;
    int level;  // the first level (its story dialog), a level with its file, the last level
  };
  for (const Screen& s : {Screen{scenes::kStart, 1}, Screen{scenes::kLevel, 1},
                          Screen{scenes::kLevel, 15}, Screen{scenes::kLevel, round_ui::kLastLevel},
                          Screen{scenes::kSurvival, 1}, Screen{scenes::kTimeMode, 1}}) {
    SCOPED_TRACE(std::string(s.scene) + " " + std::to_string(s.level));
    UIManager::level = s.level;
    WarningLog log;
    LoadPlayScene(s.scene);
    Seconds(1);
    EXPECT_EQ(log.lines, std::vector<std::string>{});
    EXPECT_EQ(Unanswered(), std::vector<std::string>{});
  }
}

// The local stand-ins' cards: a video, an interstitial, a test purchase.
TEST_F(ShippedScreensTest, TheLocalServicesCardsAreAnswered) {
  WarningLog log;
  local_services::LocalAds video(local_services::VideoMode::Plays);
  video.Initialize("test");
  video.Show([](eng::ShowResult) {});
  local_services::LocalHost interstitials(true);
  interstitials.Call("s", {});
  local_services::TestStore testStore("test");
  NoBuyer buyer;
  testStore.Initialize({{"brains", eng::ProductType::Consumable, "Brains"}}, buyer);
  testStore.InitiatePurchase(*testStore.WithID("brains"));
  Frames(1);
  EXPECT_EQ(log.lines, std::vector<std::string>{});
  EXPECT_EQ(Unanswered(), std::vector<std::string>{});
}

}  // namespace
