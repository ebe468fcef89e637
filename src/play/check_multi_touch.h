// The touch handler of every play scene (object tag "MultiTouch"). Each frame it turns every
// finger that has just touched the screen into at most one hit, found through four probe
// points around the touch; a finger resting on the huge boss holds it.
#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/ref.h"
#include "platform/widgets.h"
#include "play/monster_kinds.h"

class CheckMultiTouch : public eng::Component {
 public:
  static constexpr int kKillClips = 3;
  static constexpr int kChildClip = 3;
  static constexpr int kPickupClip = 4;
  static constexpr int kBadges = 10;
  static constexpr int kTimePickupSeconds = 5;

  bool isTouch = false;  // ignore new touches until the screen is clear
  int capScore = 0;
  int ghostsScore = 0;
  int motherScore = 0;
  int childZombieScore = 0;
  int hugeScore = 0;  // read by the bomb and the lightning
  int zombieScore = 0;
  int dogScore = 0;
  int btbSoundint = 0;
  std::vector<eng::AudioClip> audiClip;  // 0-2 kill sounds, 3 the child, 4 a pickup
  eng::Ref<eng::AudioSource> audiSour;
  int vibrateInt = 0;
  eng::ObjectRef BGCanvas;
  int zombieInt = 0;          // copy of "Object0"
  int dogInt = 0;             // copy of "Object1"
  int bonus = 0;              // brains picked up in this scene
  bool childTouched = false;  // the round was lost by touching the child
  eng::Ref<eng::Text> bonusTxt;
  eng::ObjectRef checkDown;
  eng::ObjectRef checkUp;
  std::vector<eng::Ref<eng::RectTransform>> combo;         // ten badges, a text as first child
  std::vector<eng::Ref<eng::RectTransform>> hudKeepClear;  // HUD pieces a badge never covers
  // The points a kill won, floating up over it (drawn only), a text each, used in turn.
  std::vector<eng::Ref<eng::RectTransform>> scorePops;
  std::vector<eng::Vec3> circleRaycastVt = std::vector<eng::Vec3>(4);
  float offset = 0;
  std::vector<eng::Ref<eng::Collider>> hittt;

  void OnFirstFrame() override;
  void OnFrame() override;

  // Writes the four probe points around `inputTouch` and what a point query finds at each.
  void AddRayCast(eng::Vec3 inputTouch, std::vector<eng::Vec3>& inputAround,
                  std::vector<eng::Ref<eng::Collider>>& hit, float reach);
  // Moves a badge over a world object, in the coordinates of the canvas tagged "Canvas".
  void Convert(const eng::GameObject& WorldObject, eng::RectTransform& UI_Element);

 private:
  bool holdAssist_ = false;  // one tap holds the huge boss, a second lets it go
  std::size_t nextPop_ = 0;
  void PlaceEdgeMarkers();
  void HandleTouch(const eng::Touch& touch);
  void ProbeKills(eng::Vec2 point);
  bool Smash(eng::GameObject& hit);
  void TouchEffect(TouchStep step, const MonsterKind& kind, eng::GameObject& hit);
  void ReleaseChild(const eng::GameObject& hit);
  void HoldHuge(eng::GameObject& huge, bool held);
  void LeaveCorpse(const MonsterKind& kind, const eng::GameObject& hit);
  // +1 to the combo; from a combo of 2 on, base points plus the combo and the badge.
  void ComboKill(int base, const eng::GameObject& hit);
  void ShowComboBadge(const eng::GameObject& hit);
  void KeepBadgeInView(eng::RectTransform& badge);
  void ShowScorePop(const eng::GameObject& hit, int points);
  void AddChildren(std::vector<eng::Rect>& out, eng::Vec2 canvas);
  static bool HeldNow(const eng::GameObject& huge);
  void PlayClip(int index);
  void PlayKillSound();
};
