/*
 * Credits the number read from a pack's own label to the saved balance. BuyBrain goes from the
 * pack object to its label, parses the text and adds the amount; ShowBalance then brings the
 * static copy up to date and writes it out. OnCreate has to run first for the click to sound, as
 * it caches the sound setting and the camera's audio source.
 */
#include "services/shop_brain_manager.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "core/saved_keys.h"
#include "core/tags.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "services/brain_balance.h"

namespace {

// "x162" as 162; nothing for a text that is not a whole number once its x's are gone.
std::optional<int> AmountOf(std::string text) {
  std::erase(text, 'x');
  const auto first = text.find_first_not_of(" \t\r\n");
  const auto last = text.find_last_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  int amount = 0;
  const auto [stop, error] = std::from_chars(begin, end, amount);
  // The trimmed text must be used up: "16 2" stops at the space and gives nothing, as does a
  // number too large for an int.
  if (error != std::errc() || stop != end) return std::nullopt;
  return amount;
}

const eng::Text* AmountLabel(const eng::GameObject& pack) {
  // Child(3) needs at least four children; a smaller pack gives null, which BuyBrain treats as no
  // amount.
  if (pack.childCount() < 4) return nullptr;
  const eng::GameObject& holder = pack.Child(3);
  return holder.childCount() > 0 ? holder.Child(0).GetComponent<eng::Text>() : nullptr;
}

}  // namespace

ShopBrainManager::ShopBrainManager() {
  RegisterAction("BuyBrain", [this](const eng::ActionArgs& a) { BuyBrain(a.object); });
  for (const char* pack :
       {"BuyTOMBTHUMPER15Shop", "BuyTOMBTHUMPER40Shop", "BuyTOMBTHUMPER81Shop",
        "BuyTOMBTHUMPER162Shop", "BuyTOMBTHUMPER404Shop", "BuyTOMBTHUMPER808Shop"})
    RegisterAction(pack, [] {});
}

void ShopBrainManager::OnCreate() {
  instanceShop = this;
  // Read once, so a later change of the saved setting does not reach this copy.
  btbSoundInt = engine().prefs().GetInt(keys::kBtbSoundInt, keys::kOn);
  eng::GameObject* cam = engine().FindWithTag(tags::kMainCamera);
  btbAudiSource = cam ? cam->GetComponent<eng::AudioSource>() : nullptr;
}

void ShopBrainManager::OnEnabled() {
  ShowBalance();
}

void ShopBrainManager::OnFrame() {
  ShowBalance();
}

void ShopBrainManager::ShowBalance() {
  brain_balance::TakeUp(engine().prefs(), countBrainHit);
  if (eng::Text* label = currentBrainTxt.get()) label->SetText("x" + std::to_string(countBrainHit));
}

void ShopBrainManager::BuyBrain(eng::GameObject* pack) {
  if (btbSoundInt == keys::kOn)
    if (eng::AudioSource* click = btbAudiSource.get()) click->Play();
  const eng::Text* label = pack ? AmountLabel(*pack) : nullptr;
  const std::optional<int> amount = label ? AmountOf(label->text()) : std::nullopt;
  if (!amount) {
    eng::Log::Warning("brain pack \"" + (pack ? pack->name() : std::string()) +
                      "\": no amount on its label; nothing credited");
    return;
  }
  brain_balance::Add(engine().prefs(), *amount);
  ShowBalance();
}
