/*
 * Handles a touch in two ways: a finger just landed goes through ProbeKills, Smash and
 * TouchEffect, where the kind's table row picks the effects, while a finger over the huge boss
 * starts or ends a hold. Score, combo and hearts are static fields shared with other classes, so a
 * kill's points are read back as the change in Score::score. The effects need the monster still in
 * place for its position and corpse, so it is removed last. Badges and score pops are both placed
 * by Convert and then corrected by KeepBadgeInView.
 */
#include "play/check_multi_touch.h"

#include <algorithm>
#include <string>

#include "core/access_settings.h"
#include "core/effect_sound.h"
#include "core/play_state.h"
#include "core/saved_counter.h"
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "monsters/huge_boss.h"
#include "monsters/mother_child_boss.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/skeleton.h"
#include "play/badge_placement.h"
#include "play/check_heart.h"
#include "play/kill_count.h"
#include "play/monster_kinds.h"
#include "play/score.h"
#include "progress/daily_round.h"
#include "services/iap_zombie.h"

namespace {

constexpr float kCheckUpAboveScreen = 20;
constexpr float kCheckDownBelowScreen = -40;
// Half the room a child takes on the field, world units: no combo badge covers it.
constexpr eng::Vec2 kChildHalfSize{0.45f, 0.55f};

// A screen point as the world point the camera would show there if it drew on the whole
// screen: the field keeps its edges wherever the scene lets the camera draw.
eng::Vec3 OverWholeScreen(const eng::Camera& camera, eng::Vec2 screen, eng::Vec2 point) {
  // orthographicSize is half the view's height in world units, so per_unit is pixels per world
  // unit: a height of 1280 and a size of 5 give 128, and the point (0, 1300) lands 2.8125 left of
  // the camera and 5.15625 above it, just over the top edge at 5.
  const eng::Vec3 c = camera.gameObject().position();
  const float per_unit = screen.y / (2 * camera.orthographicSize);
  return {c.x + (point.x - screen.x / 2) / per_unit, c.y + (point.y - screen.y / 2) / per_unit,
          c.z};
}

}  // namespace

void CheckMultiTouch::OnFirstFrame() {
  hittt.assign(4, nullptr);
  // The combo is static and would otherwise carry over from the scene played before.
  CheckHeart::comboInt = 0;
  PlaceEdgeMarkers();
  eng::Prefs& prefs = engine().prefs();
  vibrateInt = prefs.GetInt(keys::kVibrateInt, keys::kOn);
  holdAssist_ = access_settings::HoldAssist(prefs);
  BGCanvas = engine().FindWithTag(tags::kBGCanvas);
  btbSoundint = BtbSoundNow(prefs);
  audiSour = gameObject().GetComponent<eng::AudioSource>();
  SwitchOffWhenSilent(audiSour.get(), btbSoundint);
  zombieInt = prefs.GetInt(keys::Object(keys::kZombiesKilled), 0);
  dogInt = prefs.GetInt(keys::Object(keys::kDogsKilled), 0);
}

// The bomb and the lightning act only between these two markers, just outside the screen.
void CheckMultiTouch::PlaceEdgeMarkers() {
  checkDown = engine().FindWithTag(tags::kCheckDown);
  checkUp = engine().FindWithTag(tags::kCheckUp);
  const eng::Camera* camera = engine().MainCamera();
  if (!camera) return;
  // The reference screen's, whatever the screen's shape: the items' reach is the same everywhere.
  const eng::Vec2 screen{720, 1280};
  if (eng::GameObject* up = checkUp.get())
    up->SetLocalPosition(OverWholeScreen(*camera, screen, {0, screen.y + kCheckUpAboveScreen}));
  if (eng::GameObject* down = checkDown.get())
    down->SetLocalPosition(OverWholeScreen(*camera, screen, {0, kCheckDownBelowScreen}));
}

void CheckMultiTouch::OnFrame() {
  if (play_state::Of(BGCanvas.get()) != play_state::kPlaying) return;
  const eng::Input& input = engine().input();
  if (input.touchCount() == 0) {
    isTouch = false;
    return;
  }
  if (isTouch) return;
  for (int i = 0; i < input.touchCount(); ++i) HandleTouch(input.GetTouch(i));
}

void CheckMultiTouch::HandleTouch(const eng::Touch& touch) {
  const eng::Camera* camera = engine().MainCamera();
  if (!camera) return;
  const eng::Vec3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
  const eng::Vec2 point{world.x, world.y};
  eng::Ref<eng::Collider> centre = engine().OverlapPoint(point);
  // Only the frame a finger lands probes for kills, so dragging across monsters smashes none.
  if (touch.phase == eng::TouchPhase::Began) ProbeKills(point);

  eng::GameObject* held = centre ? &centre->gameObject() : nullptr;
  if (!held || !held->CompareTag(tags::kHuge)) return;
  if (holdAssist_) {
    // A tap stands for a finger resting there until the hold is done, or until a second tap.
    if (touch.phase == eng::TouchPhase::Began) HoldHuge(*held, !HeldNow(*held));
    // Returning here keeps the Ended phase below from letting the boss go as the finger lifts.
    return;
  }
  if (touch.phase == eng::TouchPhase::Stationary) HoldHuge(*held, true);
  if (touch.phase == eng::TouchPhase::Ended) HoldHuge(*held, false);
}

// Resets the combo only when all four probes find nothing; a probe on any collider, smashable or
// not, keeps it. The first probe that Smash accepts ends the search, so a touch spanning two
// monsters kills one, the probes being tried right, left, up, down.
void CheckMultiTouch::ProbeKills(eng::Vec2 point) {
  AddRayCast({point.x, point.y, 0}, circleRaycastVt, hittt, offset);
  bool any = false;
  for (const auto& probe : hittt) any = any || probe;
  if (!any) CheckHeart::comboInt = 0;
  for (const auto& probe : hittt) {
    eng::Collider* body = probe.get();
    // Smash adds to the score itself, so the difference is what this kill won. A dog that starts a
    // combo wins 0, and no pop shows.
    const int before = Score::score;
    if (body && Smash(body->gameObject())) {
      ShowScorePop(body->gameObject(), Score::score - before);
      // Comes before Remove, since the tag is read from the object.
      KillCount::Add(body->gameObject().tag());
      engine().Remove(body->gameObject());
      return;
    }
  }
}

// Each entry of hit belongs to the point at the same index. With a reach of 0.3, a touch at (1, 2)
// asks at (1.3, 2), (0.7, 2), (1, 2.3) and (1, 1.7).
void CheckMultiTouch::AddRayCast(eng::Vec3 inputTouch, std::vector<eng::Vec3>& inputAround,
                                 std::vector<eng::Ref<eng::Collider>>& hit, float reach) {
  const float x = inputTouch.x;
  const float y = inputTouch.y;
  inputAround.assign({{x + reach, y, 0}, {x - reach, y, 0}, {x, y + reach, 0}, {x, y - reach, 0}});
  hit.resize(inputAround.size());
  for (std::size_t i = 0; i < inputAround.size(); ++i)
    hit[i] = engine().OverlapPoint({inputAround[i].x, inputAround[i].y});
}

// Applies what the hit kind calls for; false when its tag is none of the smashable kinds.
bool CheckMultiTouch::Smash(eng::GameObject& hit) {
  const std::string& tag = hit.tag();
  if (tag == tags::kTime) {
    CheckHeart::timerDefault = SaturatingAdd(CheckHeart::timerDefault, kTimePickupSeconds);
    PlayClip(kPickupClip);
  } else if (tag == tags::kBrain) {
    // Refusing here leaves the brain in place and lets ProbeKills try its remaining probes.
    if (engine().activeSceneName() == scenes::kLevel) return false;
    PlayClip(kPickupClip);
    // Returning true still has the caller remove the brain, its sound played but nothing counted.
    if (DailyRound::day != 0) return true;  // the daily round grants no brains
    IAPZombie::countBrainHit = SaturatingAdd(IAPZombie::countBrainHit, 1);
    bonus = SaturatingAdd(bonus, 1);
    if (eng::Text* text = bonusTxt.get()) text->SetText(std::to_string(bonus));
    engine().prefs().SetInt(keys::kCountBrainHit, IAPZombie::countBrainHit);
  } else {
    const MonsterKind* kind = FindMonsterKind(tag);
    // An empty touch list, as the huge boss and the burrowed kinds have, makes a tap pass over
    // them.
    if (!kind || kind->touch.front() == TouchStep::None) return false;
    for (TouchStep step : kind->touch) TouchEffect(step, *kind, hit);
  }
  return true;
}

void CheckMultiTouch::TouchEffect(TouchStep step, const MonsterKind& kind, eng::GameObject& hit) {
  const int points = kind.score ? this->*kind.score : 0;
  switch (step) {
    case TouchStep::None:
      return;
    case TouchStep::CountKill: {
      const int count = CountUp(engine().prefs(), keys::Object(kind.counter));
      if (kind.counted) this->*kind.counted = count;
      return;
    }
    case TouchStep::KillSound:
      PlayKillSound();
      return;
    case TouchStep::Corpse:
      LeaveCorpse(kind, hit);
      return;
    case TouchStep::Combo:
      ComboKill(points, hit);
      return;
    case TouchStep::ScoredCombo:
      // Unlike ComboKill, the first kill scores too: at 10 points a kill, a streak from 0 wins 11,
      // then 12, with the badge from the second.
      CheckHeart::comboInt = SaturatingAdd(CheckHeart::comboInt, 1);
      if (CheckHeart::comboInt >= 2) ShowComboBadge(hit);
      Score::score = SaturatingAdd(SaturatingAdd(Score::score, points), CheckHeart::comboInt);
      return;
    // The mother's row lists this and Combo, so one kill raises the combo by 2: from 0 it reaches
    // 2 and already scores her points plus 2.
    case TouchStep::AddCombo:
      CheckHeart::comboInt = SaturatingAdd(CheckHeart::comboInt, 1);
      return;
    case TouchStep::Points:
      Score::score = SaturatingAdd(Score::score, points);
      return;
    case TouchStep::ReleaseChild:
      ReleaseChild(hit);
      return;
    case TouchStep::Vibrate:
      vibrateInt = engine().prefs().GetInt(keys::kVibrateInt, keys::kOn);  // as set right now
      if (vibrateInt == keys::kOn) engine().device().Vibrate();
      return;
    case TouchStep::ChildSound:
      PlayClip(kChildClip);
      return;
    case TouchStep::LoseRound:
      CheckHeart::myheart = CheckHeart::kHearts;
      childTouched = true;
      return;
  }
}

void CheckMultiTouch::ReleaseChild(const eng::GameObject& hit) {
  const auto* mother = hit.GetComponent<MotherChildBOSS>();
  if (!mother || !mother->child) return;
  const eng::GameObject* marker = mother->tranformShowChild.get();
  const eng::Vec3 at = marker ? marker->position() : hit.position();
  engine().Instantiate(mother->child, at, gameObject().rotation());
}

// The first kill of a streak wins no points and only starts it: with a base of 5, three kills in a
// row win 0, 7 and 8.
void CheckMultiTouch::ComboKill(int base, const eng::GameObject& hit) {
  int& streak = CheckHeart::comboInt;
  streak = SaturatingAdd(streak, 1);
  if (streak < 2) return;
  Score::score = SaturatingAdd(SaturatingAdd(Score::score, base), streak);
  ShowComboBadge(hit);
}

// Reads back the flag HoldHuge sets on the animator, so the boss itself keeps the state between
// taps; without the component or its animator the answer is false.
bool CheckMultiTouch::HeldNow(const eng::GameObject& huge) {
  const auto* boss = huge.GetComponent<HugeBOSS>();
  const eng::Animator* animator = boss ? boss->animr.get() : nullptr;
  return animator && animator->GetBool("isTouch");
}

void CheckMultiTouch::HoldHuge(eng::GameObject& huge, bool held) {
  auto* boss = huge.GetComponent<HugeBOSS>();
  if (!boss) return;
  if (eng::Animator* animator = boss->animr.get()) animator->SetBool("isTouch", held);
  // A resting finger calls this frame after frame, so the looped animation is set only on a change
  // and not each time.
  if (auto* skeleton = huge.GetComponentInChildren<eng::SkeletonAnimation>()) {
    const bool holding = skeleton->CurrentAnimation(0) == "Hold";
    if (held && !holding) skeleton->SetAnimation(0, "Hold", true);
    if (!held && holding) skeleton->SetAnimation(0, "Run", true);
  }
  // Letting go gives the fixed release speed, not the speed the boss had before the hold.
  boss->speed = held ? 0 : HugeBOSS::kReleasedSpeed;
}

// A copy of the monster's corpse where it died, turned by a whole number of degrees.
void CheckMultiTouch::LeaveCorpse(const MonsterKind& kind, const eng::GameObject& hit) {
  const eng::Template* corpse =
      kind.body.corpse ? kind.body.corpse(hit, CorpseUse::Touch) : nullptr;
  if (!corpse) return;
  const float turn = static_cast<float>(engine().random().Range(0, 360));
  engine().Instantiate(*corpse, hit.position(), turn);
}

void CheckMultiTouch::ShowComboBadge(const eng::GameObject& hit) {
  if (combo.empty()) return;
  const int value = CheckHeart::comboInt;
  // Badges are reused round the list: with ten, a combo of 12 shows badge 2 with the text 12. The
  // check for an empty list above also keeps this remainder from dividing by zero.
  eng::RectTransform* badge = combo[static_cast<std::size_t>(value) % combo.size()].get();
  if (!badge) return;
  eng::GameObject& object = badge->gameObject();
  if (object.childCount() > 0)
    if (auto* text = object.Child(0).GetComponent<eng::Text>())
      text->SetText(std::to_string(value));
  Convert(hit, *badge);
  KeepBadgeInView(*badge);
  object.SetActive(true);
}

// The kill's place on the screen, as a place on the canvas (anchored at its centre).
void CheckMultiTouch::Convert(const eng::GameObject& WorldObject, eng::RectTransform& UI_Element) {
  const eng::GameObject* canvas = engine().FindWithTag(tags::kCanvas);
  const auto* rect = canvas ? canvas->GetComponent<eng::RectTransform>() : nullptr;
  const eng::Camera* camera = engine().MainCamera();
  if (!rect || !camera) return;
  const eng::Vec2 size = rect->rectSize();
  const eng::Vec2 screen = engine().device().ScreenSize();
  if (!(screen.x > 0 && screen.y > 0)) return;
  const eng::Vec3 on_screen = camera->WorldToScreenPoint(WorldObject.position());
  // Half the width comes off to measure x from the centre, but only 0.45 of the height, which
  // lifts the result by a twentieth of the canvas: a kill at the centre of a 720 by 1280 canvas
  // lands at (0, 64).
  eng::Vec2 at{on_screen.x / screen.x * size.x - 0.5f * size.x,
               on_screen.y / screen.y * size.y - 0.45f * size.y};
  // Places far to the right are pulled left: 150 becomes 70, while 100 stays.
  if (at.x > 100) at.x -= 80;
  UI_Element.SetAnchoredPosition(at);
}

// "+points" a little over the kill, kept clear of the HUD, the badges and the children as a badge
// is; the next pop in turn, started afresh.
void CheckMultiTouch::ShowScorePop(const eng::GameObject& hit, int points) {
  constexpr float kAboveKill = 70;  // canvas units, over the kill's badge
  if (points <= 0 || scorePops.empty()) return;
  eng::RectTransform* pop = scorePops[nextPop_++ % scorePops.size()].get();
  if (!pop) return;
  eng::GameObject& object = pop->gameObject();
  if (auto* text = object.GetComponent<eng::Text>()) text->SetText("+" + std::to_string(points));
  Convert(hit, *pop);
  pop->SetAnchoredPosition(pop->anchoredPosition() + eng::Vec2{0, kAboveKill});
  // A badge this kill earned is already active by now, so it counts as an obstacle for the pop.
  KeepBadgeInView(*pop);
  // Off and on again starts a pop afresh even when it is still active from an earlier kill.
  object.SetActive(false);
  object.SetActive(true);
}

// A kill near an edge or under the HUD would hide its badge, one beside another kill would stack
// on that one's badge, and one beside the child would hide the child: it moves only as far as it
// must.
void CheckMultiTouch::KeepBadgeInView(eng::RectTransform& badge) {
  const eng::GameObject* canvas = engine().FindWithTag(tags::kCanvas);
  const auto* root = canvas ? canvas->GetComponent<eng::RectTransform>() : nullptr;
  if (!root) return;
  std::vector<eng::Rect> hud;
  for (const eng::Ref<eng::RectTransform>& piece : hudKeepClear)
    if (const eng::RectTransform* rect = piece.get(); rect && rect->IsActiveAndEnabled())
      hud.push_back(rect->CanvasRect());
  // The badge being moved is left out because it may still be active from an earlier combo and
  // would then be its own obstacle.
  for (const eng::Ref<eng::RectTransform>& other : combo)
    if (const eng::RectTransform* rect = other.get();
        rect && rect != &badge && rect->IsActiveAndEnabled())
      hud.push_back(rect->CanvasRect());
  AddChildren(hud, root->rectSize());
  badge.SetAnchoredPosition(badge.anchoredPosition() +
                            BadgeShiftIntoView(badge.CanvasRect(), root->CanvasRect(), hud));
}

// Every child on the field, as the rectangle of the canvas it stands in.
void CheckMultiTouch::AddChildren(std::vector<eng::Rect>& out, eng::Vec2 canvas) {
  const eng::Camera* camera = engine().MainCamera();
  const eng::Vec2 screen = engine().device().ScreenSize();
  if (!camera || !(screen.x > 0 && screen.y > 0)) return;
  // Canvas units per world unit on each axis: 100 pixels a unit, a screen 720 wide and a canvas
  // 1080 wide give 150, so a child's half width of 0.45 covers 67.5.
  const eng::Vec2 per_unit{camera->pixelsPerUnit() * canvas.x / screen.x,
                           camera->pixelsPerUnit() * canvas.y / screen.y};
  engine().ForEachWithTag(tags::kChild, [&](const eng::GameObject& child) {
    const eng::Vec3 at = camera->WorldToScreenPoint(child.position());
    const eng::Vec2 centre{at.x / screen.x * canvas.x, at.y / screen.y * canvas.y};
    const eng::Vec2 half{kChildHalfSize.x * per_unit.x, kChildHalfSize.y * per_unit.y};
    out.push_back({centre - half, half * 2});
  });
}

void CheckMultiTouch::PlayClip(int index) {
  // An index past the end plays nothing; a negative one would pass this test, so callers must give
  // 0 or more.
  if (index < static_cast<int>(audiClip.size()))
    PlayEffect(audiSour.get(), audiClip[static_cast<std::size_t>(index)], engine().prefs());
}

void CheckMultiTouch::PlayKillSound() {
  // The upper bound is exclusive, giving 0, 1 or 2; clip 3 is the child's.
  PlayClip(engine().random().Range(0, kKillClips));
}
