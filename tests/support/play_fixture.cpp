#include "support/play_fixture.h"

#include <cmath>

#include "common/clip_lengths.h"
#include "core/scene_names.h"
#include "core/shared_values.h"
#include "core/tags.h"
#include "monsters/destroy_object.h"
#include "monsters/huge_boss.h"
#include "monsters/mother_child_boss.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas_look.h"
#include "platform/skeleton.h"
#include "platform/widgets.h"
#include "play/monster_kinds.h"
#include "scenes/game_scenes.h"
#include "scenes/monster_templates.h"
#include "support/holding_dialog.h"
#include "ui/ui_manager.h"
#include "waves/mode_spawner.h"
#include "waves/spawm_tranform_auto.h"

namespace tt_test {
namespace {

std::unique_ptr<eng::Engine> MakeEngine(PlayServices& s) {
  // Shared values are statics and outlive a fixture, so without the reset a test would begin with
  // what the one before it left.
  ResetSharedValues();
  return std::make_unique<eng::Engine>(eng::EngineServices{.prefs = &s.prefs,
                                                           .audio = &s.audio,
                                                           .device = &s.device,
                                                           .resources = &s.resources,
                                                           .seed = 7,
                                                           .ads = &s.ads,
                                                           .remoteConfig = &s.remoteConfig,
                                                           .host = &s.host,
                                                           .store = &s.store});
}

std::shared_ptr<eng::AnimationController> HugeController() {
  auto c = std::make_shared<eng::AnimationController>();
  c->bools = {"isTouch"};
  c->states.emplace_back().name = "Run";
  return c;
}

// The kind's component, as its row in the kind table gives it, with corpses named after the tag;
// switched off, so the stand-in stays where it is put. A burrowed boss's tag gets none: it is
// worn by a boss that burrowed, or by any plain object.
void AddKindComponent(eng::Engine& engine, eng::GameObject& o, std::string_view tag) {
  const MonsterKind* kind = FindMonsterKind(tag);
  if (!kind || !kind->countsAs.empty() || !kind->body.add) return;
  const std::string name(tag);
  kind->body
      .add(o, templates::Corpse(name + "/corpse", 3),
           templates::Corpse(name + "/corpse_lighting", 3))
      .SetEnabled(false);
  if (auto* mother = o.GetComponent<MotherChildBOSS>()) {
    // The marker sits half a unit below the boss and, as its child object, moves along with it.
    eng::GameObject& marker = engine.CreateObject("ShowChild", &o);
    marker.SetLocalPosition({0, -0.5f, 0});
    mother->tranformShowChild = &marker;
    mother->child = eng::Template("Child", [](eng::Engine& e) -> eng::GameObject& {
      eng::GameObject& child = e.CreateObject("Child");
      child.SetTag(tags::kChild);
      return child;
    });
  } else if (auto* huge = o.GetComponent<HugeBOSS>()) {
    auto& animator = o.AddComponent<eng::Animator>();
    animator.controller = HugeController();
    huge->animr = &animator;
    huge->speed = 1.2f;
    o.AddComponent<eng::SkeletonAnimation>().SetAnimation(0, "Run", true);
  }
}

}  // namespace

// Members are built in the order they are declared: services, then the engine that is handed
// pointers into them, then the reference to it. Destruction runs backwards, so the engine goes
// before what it was lent.
PlayFixture::PlayFixture() : owned(MakeEngine(services)), engine(*owned) {
  tuning_ = LoadMonsterTuning(engine).value();
  RegisterGameScenes(engine);
  app::TellClipLengths(engine.audio());
  LoadPlayScene(scenes::kLevel);
}

PlayFixture::~PlayFixture() = default;

void PlayFixture::LoadPlayScene(std::string_view name) {
  engine.LoadScene(std::string(name));
  // A level without a file (level 0, as a test starts) is a quiet field: its spawner sends
  // nothing, so the test places what it needs.
  const bool quiet =
      name == scenes::kLevel && !resources.LoadText("levels/" + std::to_string(UIManager::level));
  // The spawner is switched off before the first frame runs. With level 0 the name looked up is
  // "levels/0"; other scenes keep their spawner whatever the level.
  if (auto* waves = engine.FindComponent<SpawmTranformAuto>(); waves && quiet)
    waves->SetEnabled(false);
  Frames(1);
}

void PlayFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) engine.RunFrame(kFrame);
}

void PlayFixture::SetWaveSpeed(int speed, std::string_view spawner_tag) {
  // Call it with the scene loaded: it needs an object with this tag that carries a ModeSpawner.
  engine.FindWithTag(spawner_tag)->GetComponent<ModeSpawner>()->speedGeneral = speed;
}

void PlayFixture::Seconds(float seconds) {
  // Rounds to the nearest frame, because a quotient just under a whole number would lose a frame
  // if cut: 0.6 s gives 36 frames, 0.005 s gives none.
  Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

eng::Vec2 PlayFixture::ScreenOf(eng::Vec2 world) const {
  eng::Vec3 s = engine.MainCamera()->WorldToScreenPoint({world.x, world.y, 0});
  return {s.x, s.y};
}

void PlayFixture::Press(eng::Vec2 world, int finger) {
  engine.input().FingerDown(finger, ScreenOf(world));
}
void PlayFixture::Drag(eng::Vec2 world, int finger) {
  engine.input().FingerMove(finger, ScreenOf(world));
}
void PlayFixture::Lift(eng::Vec2 world, int finger) {
  engine.input().FingerUp(finger, ScreenOf(world));
}

void PlayFixture::Tap(eng::Vec2 world) {
  // Both go in before any frame runs, unlike DropItem, which steps a frame after each move of the
  // finger.
  Press(world);
  Lift(world);
  Frames(2);
}

void PlayFixture::PressWidget(std::string_view tag, int finger) {
  const eng::Vec2 at =
      eng::ShownRect(*engine.FindWithTag(tag)->GetComponent<eng::RectTransform>()).center();
  // The middle is in canvas units here, so it is turned into a screen point without the camera
  // that Press goes through.
  engine.input().FingerDown(finger, eng::CanvasToScreen(at, engine.device().ScreenSize()));
}

void PlayFixture::DropItem(std::string_view button_tag, eng::Vec2 world, int finger) {
  PressWidget(button_tag, finger);
  Frames(1);
  Drag(world, finger);
  Frames(1);
  Lift(world, finger);
  Frames(1);
}

eng::GameObject& PlayFixture::SpawnZombie(eng::Vec3 at) {
  return SpawnZombie(at, tuning_.zombies.front());
}

eng::GameObject& PlayFixture::SpawnZombie(eng::Vec3 at, const templates::MonsterValues& look) {
  return *engine.Instantiate(templates::Zombie(look, tuning_.corpseSeconds), at, 0);
}

eng::GameObject& PlayFixture::SpawnKind(std::string_view tag, eng::Vec3 at, eng::Vec2 size) {
  eng::Engine::BuildScope scope(engine);
  eng::GameObject& o = engine.CreateObject(std::string(tag));
  o.SetTag(tag);
  o.SetPosition(at);
  auto& box = o.AddComponent<eng::BoxCollider>();
  box.size = size;
  box.isTrigger = tag == tags::kTime || tag == tags::kBrain;
  o.AddComponent<eng::Body>().gravityScale = 0;
  AddKindComponent(engine, o, tag);
  return o;
}

int PlayFixture::CountTagged(std::string_view tag) const {
  return static_cast<int>(engine.FindAllWithTag(tag).size());
}

std::vector<eng::GameObject*> PlayFixture::Corpses() const {
  std::vector<eng::GameObject*> out;
  // Slots without a component are skipped, and so are corpses already being removed.
  for (eng::Component* c : engine.componentsInOrder())
    if (c && dynamic_cast<DestroyObject*>(c) && !c->gameObject().removing())
      out.push_back(&c->gameObject());
  return out;
}

void PlayFixture::ClickWhenItTakesPresses(const eng::GameObject& o) {
  auto* button = o.GetComponent<eng::Button>();
  // ASSERT_NE returns from this helper alone; the calling test carries on.
  ASSERT_NE(button, nullptr) << o.name();
  // Waits at most 60 frames, one second of play, and not at all when the button is ready.
  for (int frame = 0; !button->TakesPresses() && frame < 60; ++frame) Frames(1);
  EXPECT_TRUE(button->TakesPresses()) << o.name();
  button->Click();
}

void PlayFixture::CloseHoldingDialog() {
  // The namespace is spelled out because the member of the same name hides the free function. No
  // frame runs when nothing was closed.
  if (tt_test::CloseHoldingDialog(engine, kFrame)) Frames(1);
}

}  // namespace tt_test
