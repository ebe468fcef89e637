// A button of the item bar. A finger drags its item out as an icon; where the finger lets go,
// the icon becomes the item (meat lure, lightning or bomb) for `timeDelaySetFalse` seconds,
// the count drops and is saved, and the button stays hidden meanwhile. The meat button's marker
// gives the meat line: its world y is 15 while no meat lure lies on the field, the drop height
// while one does. Grants of items from rewards go through `instanceEI`.
#pragma once

#include <array>
#include <map>
#include <string_view>

#include "core/shared_values.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/pointer_events.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/widgets.h"

class EachItem final : public eng::Component, public eng::DragHandler {
 public:
  static constexpr float kNoMeatLine = 15;
  static constexpr int kMeat = 1;
  static constexpr int kLighting = 2;
  static constexpr int kBomb = 3;
  // The lightning's band, in canvas units: wider than the screen, at the drop height.
  static constexpr eng::Vec2 kLightingArea{1000, 30};
  // Resource paths of the controllers a dropped icon plays.
  static constexpr std::string_view kMeatLureAnim = "Anim/MeatLure";
  static constexpr std::string_view kLightingAnim = "Anim/Lighting";
  static constexpr std::string_view kBombAnim = "Anim/Bomb";

  bool dragOnSurfaces = true;
  std::map<int, eng::ObjectRef> m_DraggingIcons;
  std::map<int, eng::Ref<eng::RectTransform>> m_DraggingPlanes;
  int chooseItem = 0;
  eng::ObjectRef particleSystemBomb;
  float timeDelaySetFalse = 0;
  eng::ObjectRef meatEndedDrag;
  eng::Ref<eng::Text> currentMeatTxt;
  eng::Ref<eng::Text> currentLightingTxt;
  eng::Ref<eng::Text> currentBombTxt;
  std::array<eng::AudioClip, 3> audiClip;  // 0 meat, 1 lightning, 2 bomb
  eng::Ref<eng::AudioSource> audiSour;
  int btbSoundInt = 0;
  int meatAchi = 0;
  int lightingAchi = 0;
  int bombAchi = 0;
  float bombRadius = 0;  // the bomb's blast circle, in canvas units
  // A flash over the screen switched on afresh at a strike (drawn only), at most three a second.
  eng::ObjectRef strikeFlash;
  static inline eng::Ref<EachItem> instanceEI;
  static constexpr double kLeastFlashGap = 0.34;  // seconds of play between two flashes

  // The world y of the meat line; 15 when the marker is missing.
  float MeatLine() const;

  EachItem();
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnBeginDrag(const eng::PointerEventData& eventData) override;
  void OnDrag(const eng::PointerEventData& eventData) override;
  void OnEndDrag(const eng::PointerEventData& eventData) override;
  void OnDisabled() override;

  // One more item of a kind, shown at once (a watched rewarded video).
  void TangMeat();
  void TangtLigh();
  void TangtBomb();
  // More items of a kind, the label counting up to the new count (a lucky reward).
  void LuckyTangMeat(int meat);
  void LuckyTangtLigh(int ligh);
  void LuckyTangtBomb(int bomb);
  // The reward button of the bar: a rewarded video whose reward is one item.
  void RewardClick();

  // The label counts from `startitem` towards `enditem` over half a second, ending on the
  // stock it shows.
  eng::Routine UpdateiTeamsAmount(int startitem, int enditem, eng::Ref<eng::Text> textitem);
  void SetDraggedPosition(const eng::PointerEventData& eventData);
  // After `a` seconds the button is back and the dropped icon `objectSpawm` goes.
  eng::Routine DelaySetFalse(float a, eng::ObjectRef button, eng::ObjectRef objectSpawm);

  // The component on `go` or on its nearest ancestor that has one; nullptr without either.
  template <class T>
  static T* FindInParents(const eng::GameObject* go) {
    return go ? go->GetComponentInParent<T>() : nullptr;
  }

 private:
  int Available() const;
  void CancelDrag(eng::GameObject* icon);
  void ShowWhenIdle();
  int StockShownOn(const eng::Ref<eng::Text>& label) const;
  eng::Ref<eng::Text> LabelOf(int item) const;
  void TurnIntoItem(eng::GameObject& icon);
  void LowerCount();
  void Grant(int chosen, int amount, bool count_up);
  void PlayDropSound(int clip);
  void FlashScreen();

  double flashedAt_ = -1;  // play time of the last strike flash; below 0 while none
  int itemsOnField_ = 0;   // dropped items of this button whose lifetime has not ended
};

inline const SharedValues kEachItemValues{
    {"EachItem::instanceEI", EachItem::instanceEI, kUnhashed}};
