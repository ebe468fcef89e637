#include "items/each_item.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/effect_sound.h"
#include "core/saved_counter.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "items/bomb.h"
#include "items/lighting.h"
#include "items/meat_lure.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "play/check_heart.h"
#include "progress/daily_round.h"
#include "services/ads_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr eng::Vec3 kNoMeatMarker{0, EachItem::kNoMeatLine, 0};
constexpr eng::Vec3 kIconScale{1.5f, 1.5f, 1};
constexpr eng::Vec3 kShown{1, 1, 1};
constexpr eng::Vec3 kHidden{0, 0, 0};
constexpr float kCountUpSeconds = 0.5f;

// The stock of an item kind: its shared value and its saved key.
int& CountOf(int item) {
  if (item == EachItem::kMeat) return UIManager::countMeat;
  if (item == EachItem::kLighting) return UIManager::countLighting;
  return UIManager::countBomb;
}

std::string_view KeyOf(int item) {
  if (item == EachItem::kMeat) return keys::kCountMeat;
  if (item == EachItem::kLighting) return keys::kCountLighting;
  return keys::kCountBomb;
}

std::string_view TagOf(int item) {
  if (item == EachItem::kMeat) return tags::kMeat;
  if (item == EachItem::kLighting) return tags::kLighting;
  return tags::kBomb;
}

// The canvas's units follow the part of the screen its camera draws on; a dropped item keeps its
// size in the world (as on the reference screen, 128 canvas units to a world unit) whatever that
// part is and whatever the screen's shape.
eng::Vec3 InWorldSize(const eng::Canvas& canvas, eng::Vec3 scale) {
  constexpr float kReferenceHeight = 1280;
  const eng::Camera* camera = canvas.worldCamera.get();
  const float unit = canvas.gameObject().localScale().y;
  if (!camera || !(unit > 0)) return scale;
  const float k = 2 * camera->orthographicSize / kReferenceHeight / unit;
  return {scale.x * k, scale.y * k, scale.z};
}

void Show(eng::Text* label, int count) {
  if (label) label->SetText(std::to_string(count));
}

// A trigger area that moves with its icon and hears the monsters that touch it.
template <class Shape>
Shape& AddArea(eng::GameObject& icon) {
  auto& area = icon.AddComponent<Shape>();
  area.isTrigger = true;
  icon.AddComponent<eng::Body>().gravityScale = 0;
  return area;
}

}  // namespace

float EachItem::MeatLine() const {
  const eng::GameObject* marker = meatEndedDrag.get();
  return marker ? marker->position().y : kNoMeatLine;
}

EachItem::EachItem() {
  RegisterAction("RewardClick", [this] { RewardClick(); });
}

void EachItem::OnCreate() {
  instanceEI = this;
  if (eng::GameObject* marker = meatEndedDrag.get()) marker->SetPosition(kNoMeatMarker);
}

void EachItem::OnFirstFrame() {
  eng::Prefs& prefs = engine().prefs();
  meatAchi = prefs.GetInt(keys::Object(keys::kMeatUsed), 0);
  lightingAchi = prefs.GetInt(keys::Object(keys::kLightingUsed), 0);
  bombAchi = prefs.GetInt(keys::Object(keys::kBombUsed), 0);
  btbSoundInt = BtbSoundNow(prefs);
  audiSour = gameObject().GetComponent<eng::AudioSource>();
  SwitchOffWhenSilent(audiSour.get(), btbSoundInt);
  for (int item : {kMeat, kLighting, kBomb}) {
    int& count = CountOf(item);
    count = DailyRound::day != 0 ? 1 : prefs.GetInt(KeyOf(item), count);
  }
  Show(currentMeatTxt.get(), UIManager::countMeat);
  Show(currentLightingTxt.get(), UIManager::countLighting);
  Show(currentBombTxt.get(), UIManager::countBomb);
  if (eng::GameObject* particles = particleSystemBomb.get()) particles->SetActive(false);
}

// The stock less the items fingers are dragging from this button now: what a further finger
// may take, so no more items are used than the player owns, whatever the label shows.
int EachItem::Available() const {
  return CountOf(chooseItem) - static_cast<int>(m_DraggingIcons.size());
}

void EachItem::OnBeginDrag(const eng::PointerEventData& eventData) {
  if (Available() < 1) return;
  eng::Canvas* canvas = FindInParents<eng::Canvas>(&gameObject());
  if (!canvas) return;
  eng::GameObject& icon = engine().CreateObject("Object Spawm", &canvas->gameObject());
  icon.SetAsLastSibling();
  m_DraggingIcons[eventData.pointerId] = &icon;
  icon.AddComponent<eng::RectTransform>();
  auto& image = icon.AddComponent<eng::Image>();
  if (const auto* own = gameObject().GetComponent<eng::Image>()) image.SetSprite(own->sprite());
  image.SetNativeSize();
  icon.AddComponent<eng::CanvasGroup>().blocksRaycasts = false;
  icon.SetLocalScale(InWorldSize(*canvas, kIconScale));
  icon.SetTag(TagOf(chooseItem));
  m_DraggingPlanes[eventData.pointerId] =
      dragOnSurfaces ? gameObject().GetComponent<eng::RectTransform>()
                     : canvas->gameObject().GetComponent<eng::RectTransform>();
  SetDraggedPosition(eventData);
  gameObject().SetLocalScale(kHidden);
}

void EachItem::OnDrag(const eng::PointerEventData& eventData) {
  if (m_DraggingIcons.count(eventData.pointerId)) SetDraggedPosition(eventData);
}

void EachItem::SetDraggedPosition(const eng::PointerEventData& eventData) {
  const int id = eventData.pointerId;
  eng::GameObject* icon = m_DraggingIcons[id].get();
  if (!icon) return;
  if (dragOnSurfaces)
    if (eng::GameObject* under = eventData.pointerEnter.get())
      if (auto* surface = under->GetComponent<eng::RectTransform>()) m_DraggingPlanes[id] = surface;
  const eng::RectTransform* plane = m_DraggingPlanes[id].get();
  eng::Vec3 world;
  if (plane && eng::ScreenPointToWorldPointInRectangle(*plane, eventData.position,
                                                       eventData.pressEventCamera.get(), world))
    icon->SetPosition(world);
}

// The drop needs no particular place: wherever the finger lets go, the item is used. A drop
// after the round is over, or with nothing left in stock, is cancelled instead.
void EachItem::OnEndDrag(const eng::PointerEventData& eventData) {
  auto it = m_DraggingIcons.find(eventData.pointerId);
  if (it == m_DraggingIcons.end()) return;
  const eng::ObjectRef icon = it->second;
  m_DraggingIcons.erase(it);
  m_DraggingPlanes.erase(eventData.pointerId);
  eng::GameObject* dropped = icon.get();
  if (!dropped || CheckHeart::overgameIs || CountOf(chooseItem) < 1) {
    CancelDrag(dropped);
    return;
  }
  TurnIntoItem(*dropped);
  LowerCount();
  ++itemsOnField_;
  StartRoutine(DelaySetFalse(timeDelaySetFalse, &gameObject(), icon));
}

// A button switched off (its stock ran out) ends the drags it has under way: nothing is spent.
void EachItem::OnDisabled() {
  for (const auto& [finger, icon] : m_DraggingIcons) CancelDrag(icon.get());
  m_DraggingIcons.clear();
  m_DraggingPlanes.clear();
  ShowWhenIdle();
}

// The icon goes and nothing is spent or counted.
void EachItem::CancelDrag(eng::GameObject* icon) {
  if (icon && !icon->removing()) {
    icon->SetActive(false);
    engine().Remove(*icon);
  }
  ShowWhenIdle();
}

// The button is hidden while a finger drags from it and while one of its items is on the field.
void EachItem::ShowWhenIdle() {
  if (m_DraggingIcons.empty() && itemsOnField_ == 0 && !gameObject().removing())
    gameObject().SetLocalScale(kShown);
}

// Within this frame the icon becomes the item: its area, body, animation and behaviour. It
// lies on the field, drawn under the HUD as the monsters are.
void EachItem::TurnIntoItem(eng::GameObject& icon) {
  icon.SetAsFirstSibling();
  const eng::Canvas* canvas = FindInParents<eng::Canvas>(&icon);
  const eng::Vec3 shown = canvas ? InWorldSize(*canvas, kShown) : kShown;
  eng::Prefs& prefs = engine().prefs();
  if (chooseItem == kMeat) {
    meatAchi = CountUp(prefs, keys::Object(keys::kMeatUsed));
    PlayDropSound(0);
    if (eng::GameObject* marker = meatEndedDrag.get()) marker->SetPosition(icon.position());
    const auto* rect = icon.GetComponent<eng::RectTransform>();
    AddArea<eng::BoxCollider>(icon).size = rect ? rect->sizeDelta() : eng::Vec2{1, 1};
    icon.AddComponent<eng::Animator>().controller = engine().LoadController(kMeatLureAnim);
    icon.AddComponent<MeatLure>();
  } else if (chooseItem == kLighting) {
    lightingAchi = CountUp(prefs, keys::Object(keys::kLightingUsed));
    PlayDropSound(1);
    const eng::Vec3 at = icon.localPosition();
    icon.SetLocalPosition({0, at.y, at.z});
    AddArea<eng::BoxCollider>(icon).size = kLightingArea;
    icon.AddComponent<eng::Animator>().controller = engine().LoadController(kLightingAnim);
    icon.AddComponent<Lighting>();
    icon.SetLocalScale(shown);
    FlashScreen();
  } else if (chooseItem == kBomb) {
    bombAchi = CountUp(prefs, keys::Object(keys::kBombUsed));
    PlayDropSound(2);
    if (eng::GameObject* particles = particleSystemBomb.get()) {
      particles->SetParent(&icon, false);
      particles->SetLocalPosition({0, 0, 0});
      particles->SetActive(true);
    }
    AddArea<eng::CircleCollider>(icon).radius = bombRadius;
    icon.AddComponent<eng::Animator>().controller = engine().LoadController(kBombAnim);
    icon.AddComponent<Bomb>();
    icon.SetLocalScale(shown);
  }
}

void EachItem::FlashScreen() {
  eng::GameObject* flash = strikeFlash.get();
  const double now = engine().time().time();
  if (!flash || (flashedAt_ >= 0 && now - flashedAt_ < kLeastFlashGap)) return;
  flashedAt_ = now;
  flash->SetActive(false);
  flash->SetActive(true);
}

eng::Ref<eng::Text> EachItem::LabelOf(int item) const {
  if (item == kMeat) return currentMeatTxt;
  if (item == kLighting) return currentLightingTxt;
  return currentBombTxt;
}

void EachItem::PlayDropSound(int clip) {
  eng::AudioSource* source = audiSour.get();
  btbSoundInt = BtbSoundNow(engine().prefs());
  if (source) source->clip = audiClip[static_cast<std::size_t>(clip)];
  PlayWhenOn(source, btbSoundInt);
}

// Never below 0: a drop with nothing in stock is cancelled before it comes here.
void EachItem::LowerCount() {
  eng::Prefs& prefs = engine().prefs();
  int& count = CountOf(chooseItem);
  if (DailyRound::day != 0) {  // the daily round's own items: the stocks are untouched
    count = std::max(0, count - 1);
    Show(LabelOf(chooseItem).get(), count);
    return;
  }
  prefs.SetInt(KeyOf(chooseItem), std::max(0, count - 1));
  count = prefs.GetInt(KeyOf(chooseItem), count);
  Show(LabelOf(chooseItem).get(), count);
}

eng::Routine EachItem::DelaySetFalse(float a, eng::ObjectRef button, eng::ObjectRef objectSpawm) {
  co_await eng::WaitSeconds(a);
  itemsOnField_ = std::max(0, itemsOnField_ - 1);
  if (button.get()) ShowWhenIdle();
  if (eng::GameObject* particles = particleSystemBomb.get(); particles && chooseItem == kBomb) {
    particles->SetParent(nullptr);
    particles->SetActive(false);
  }
  if (eng::GameObject* marker = meatEndedDrag.get(); marker && chooseItem == kMeat)
    marker->SetPosition(kNoMeatMarker);
  if (eng::AudioSource* source = audiSour.get(); source && source->isPlaying()) source->Stop();
  if (eng::GameObject* icon = objectSpawm.get()) engine().Remove(*icon);
}

void EachItem::TangMeat() {
  Grant(kMeat, 1, false);
}
void EachItem::TangtLigh() {
  Grant(kLighting, 1, false);
}
void EachItem::TangtBomb() {
  Grant(kBomb, 1, false);
}
void EachItem::LuckyTangMeat(int meat) {
  Grant(kMeat, meat, true);
}
void EachItem::LuckyTangtLigh(int ligh) {
  Grant(kLighting, ligh, true);
}
void EachItem::LuckyTangtBomb(int bomb) {
  Grant(kBomb, bomb, true);
}

void EachItem::RewardClick() {
  if (AdsManager* ads = AdsManager::_instance.get()) ads->ShowRewarded(AdsManager::kItemReward);
}

// The new count is saved at once; the label shows it at once, or counts up to it.
void EachItem::Grant(int chosen, int amount, bool count_up) {
  eng::Prefs& prefs = engine().prefs();
  int& count = CountOf(chosen);
  prefs.SetInt(KeyOf(chosen), SaturatingAdd(count, amount));
  count = prefs.GetInt(KeyOf(chosen), count);
  const eng::Ref<eng::Text> label = LabelOf(chosen);
  if (count_up) {
    StartRoutine(UpdateiTeamsAmount(0, count, label));
  } else {
    Show(label.get(), count);
  }
}

// Counting ends on the stock as it is then (items may have been used meanwhile), and never
// shows more than the stock: the label never stays short of, or above, what the player owns.
eng::Routine EachItem::UpdateiTeamsAmount(int startitem, int enditem,
                                          eng::Ref<eng::Text> textitem) {
  float elapsed = 0;
  while (elapsed < kCountUpSeconds) {
    const float t = std::min(1.0f, 2 * elapsed);
    const int shown = static_cast<int>(std::floor(startitem + (enditem - startitem) * t));
    Show(textitem.get(), std::min(shown, StockShownOn(textitem)));
    elapsed += engine().time().deltaTime();
    co_await eng::EndOfFrame();
  }
  Show(textitem.get(), StockShownOn(textitem));
}

// The stock of the kind whose label `label` is.
int EachItem::StockShownOn(const eng::Ref<eng::Text>& label) const {
  for (int item : {kMeat, kLighting, kBomb})
    if (LabelOf(item) == label) return CountOf(item);
  return 0;
}
