/*
 * Checks that a template marked `Pooled()` gives out removed copies again in the state a new build
 * would have. `WalkerTemplate` builds an object with one child, whose `Walker` changes as frames
 * pass; the first test spoils such a copy in many ways, removes it, runs a frame and takes it out
 * again. `PlayRun` plays one fixed script of creations and removals, so that a pooled and an
 * unpooled run can be compared line by line. The last test covers copies that do not go back to
 * the pool and are built anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/physics.h"
#include "platform/probe.h"
#include "platform/sprite.h"

namespace tt_platform_test {
namespace {

// A walker whose fields change as it plays: steps each frame, a routine that counts frames.
class Walker : public eng::Component {
 public:
  float speed = 0;      // set by the recipe
  eng::ObjectRef sign;  // its own child, wired by the recipe
  // Names a component of the same object, so a reused copy needs it pointed at its own body again.
  eng::Ref<eng::Body> body;
  int steps = 0;
  // After reuse this must read 1: 2 would mean the old count was kept, 0 that `OnCreate` did not
  // run again.
  int creations = 0;
  // Not owned. The counter lives in the test and goes on across copies, which shows whether an old
  // routine still runs; when null, no routine starts.
  int* ticks = nullptr;

  void OnCreate() override { ++creations; }
  void OnFirstFrame() override {
    if (ticks) StartRoutine(Tick(ticks));
  }
  void OnFrame() override { ++steps; }

 private:
  // Static, so the coroutine keeps only the pointer and not the walker. It counts before it waits
  // and has no end of its own: it stops when its component goes.
  static eng::Routine Tick(int* ticks) {
    for (;;) {
      ++*ticks;
      co_await eng::NextFrame();
    }
  }
};

eng::Template WalkerTemplate(int* ticks = nullptr) {
  return eng::Template("Walker", [ticks](eng::Engine& e) -> eng::GameObject& {
    eng::GameObject& root = e.CreateObject("Walker");
    root.SetTag("Walker");
    auto& body = root.AddComponent<eng::Body>();
    body.gravityScale = 0;
    root.AddComponent<eng::BoxCollider>().size = {0.5f, 0.5f};
    auto& walker = root.AddComponent<Walker>();
    walker.speed = 2;
    walker.ticks = ticks;
    walker.body = &body;
    eng::GameObject& sign = e.CreateObject("Sign", &root);
    sign.SetLocalPosition({0, 1, 0});
    sign.AddComponent<eng::SpriteRenderer>().sprite = "sign";
    // Built switched off, so a copy that was switched on before its removal shows whether this
    // state is restored.
    sign.SetActive(false);
    walker.sign = &sign;
    return root;
  });
}

using ObjectPoolTest = EngineTest;

TEST_F(ObjectPoolTest, RemovedCopyComesBackCleanUnderNewHandles) {
  int ticks = 0;
  const eng::Template walker = WalkerTemplate(&ticks).Pooled();
  eng::GameObject& holder = engine.CreateObject("Holder");
  eng::GameObject* first = engine.Instantiate(walker, {1, 2, 0}, 0);
  Frames(3);
  // Everything a round changes: velocity, steps, a routine, tag, parent, child, place.
  first->GetComponent<eng::Body>()->velocity = {3, 4};
  first->SetTag("Changed");
  first->SetParent(&holder);
  first->SetLocalScale({2, 2, 1});
  first->Child(0).SetActive(true);
  first->Child(0).SetLocalPosition({5, 5, 0});
  // Taken while the copy is alive. They must stay empty even when the same object is in use again.
  const eng::ObjectRef old_root = first, old_sign = &first->Child(0);
  const eng::Ref<Walker> old_walker = first->GetComponent<Walker>();
  engine.Remove(*first);
  Frames(1);
  ASSERT_FALSE(old_root);

  const int ticks_before = ticks;
  eng::GameObject* again = engine.Instantiate(walker, {-1, 0, 0}, 0);
  // The same address comes back, so a handle that went by address alone would wake up again here.
  ASSERT_EQ(again, first) << "the removed copy is taken from the pool";
  EXPECT_FALSE(old_root);
  EXPECT_FALSE(old_sign);
  EXPECT_FALSE(old_walker);
  EXPECT_EQ(again->tag(), "Walker");
  // The lookup by tag has to forget the changed tag as well as find the restored one.
  EXPECT_EQ(engine.FindWithTag("Changed"), nullptr);
  EXPECT_EQ(engine.FindWithTag("Walker"), again);
  EXPECT_EQ(again->parent(), nullptr);
  EXPECT_EQ(holder.childCount(), 0u);
  EXPECT_EQ(again->position(), (eng::Vec3{-1, 0, 0}));
  EXPECT_EQ(again->localScale(), (eng::Vec3{1, 1, 1}));
  ASSERT_EQ(again->childCount(), 1u);
  eng::GameObject& sign = again->Child(0);
  EXPECT_FALSE(sign.activeSelf());
  EXPECT_EQ(sign.localPosition(), (eng::Vec3{0, 1, 0}));
  auto& w = *again->GetComponent<Walker>();
  EXPECT_EQ(w.speed, 2);
  EXPECT_EQ(w.steps, 0);
  EXPECT_EQ(w.creations, 1) << "created anew, once";
  EXPECT_EQ(w.sign.get(), &sign) << "its handles name its own parts under their new ids";
  EXPECT_EQ(w.body.get(), again->GetComponent<eng::Body>());
  EXPECT_EQ(again->GetComponent<eng::Body>()->velocity, (eng::Vec2{0, 0}));
  EXPECT_EQ(ticks, ticks_before) << "the old copy's routine ended with it";

  Frames(2);
  EXPECT_EQ(w.steps, 2);
  EXPECT_EQ(ticks, ticks_before + 2) << "its own routine runs: one step a frame";
  // The collider is found at the new place, so the reused copy is back in the physics too.
  EXPECT_EQ(engine.OverlapPoint({-1, 0}), again->GetComponent<eng::BoxCollider>());
}

// What a run sees of its objects: identities, names and the order of every component.
std::vector<std::string> PlayRun(eng::Engine& engine, const eng::Template& walker) {
  std::vector<std::string> seen;
  std::vector<eng::ObjectRef> out;
  // Serials are written as distances from this first object, so the list does not depend on where
  // an engine starts counting.
  const std::uint64_t base = engine.CreateObject("Base").id().serial;
  for (int round = 0; round < 4; ++round) {
    // The four rounds make 1, 2, 3 and 1 copies.
    for (int i = 0; i <= round % 3; ++i) {
      eng::GameObject* o = engine.Instantiate(walker, {static_cast<float>(i), 0, 0}, 0);
      out.emplace_back(o);
      seen.push_back(std::to_string(o->id().index) + "/" + std::to_string(o->id().serial - base));
    }
    engine.RunFrame(0.1f);
    // In the odd rounds `out` holds 3 and then 4 copies, so this takes index 1 or 2 and never the
    // front one, which the next line still has to reach.
    if (out.size() > 1) engine.RemoveNow(*out[out.size() - 2]);
    if (round % 2 == 1) engine.Remove(*out.front());
    engine.RunFrame(0.1f);
    // Handles of removed objects read as empty, so this keeps only the living.
    std::erase_if(out, [](const eng::ObjectRef& o) { return !o; });
    std::string order;
    // Empty slots are passed over; the sign after each name tells whether that component has
    // started.
    for (const eng::Component* c : engine.componentsInOrder())
      if (c) order += c->gameObject().name() + (c->started() ? "+" : "-") + " ";
    seen.push_back(order);
  }
  return seen;
}

TEST(ObjectPool, PooledCopiesJoinTheSceneAsNewBuildsWould) {
  std::vector<std::string> pooled, built;
  {
    eng::Engine engine;
    pooled = PlayRun(engine, WalkerTemplate().Pooled());
  }
  {
    eng::Engine engine;
    built = PlayRun(engine, WalkerTemplate());
  }
  EXPECT_EQ(pooled, built);
}

// Only a whole copy goes back; a template whose component cannot be copied is built each time.
TEST_F(ObjectPoolTest, CopiesThatCannotBeMadeCleanAreBuiltAnew) {
  const eng::Template walker = WalkerTemplate().Pooled();
  eng::GameObject* first = engine.Instantiate(walker, {}, 0);
  // Without its sign the copy no longer matches the recipe; given out again, it would lack a
  // child.
  engine.RemoveNow(first->Child(0));  // no longer whole
  engine.RemoveNow(*first);
  Frames(1);
  eng::GameObject* second = engine.Instantiate(walker, {}, 0);
  ASSERT_EQ(second->childCount(), 1u);
  EXPECT_EQ(second->GetComponent<Walker>()->sign.get(), &second->Child(0));

  const eng::Template probed =
      eng::Template("Probed", [this](eng::Engine& e) -> eng::GameObject& {
        return e.CreateObject("Probed").AddComponent<Probe>(journal, false).gameObject();
      }).Pooled();
  // Two rounds, so the journal must hold the full life from Create to Removed twice.
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* o = engine.Instantiate(probed, {}, 0);
    Frames(1);
    engine.RemoveNow(*o);
    Frames(1);
  }
  EXPECT_EQ(Take(), (Journal{"Probed:Create", "Probed:Enabled", "Probed:FirstFrame",
                             "Probed:Disabled", "Probed:Removed", "Probed:Create", "Probed:Enabled",
                             "Probed:FirstFrame", "Probed:Disabled", "Probed:Removed"}));
}

}  // namespace
}  // namespace tt_platform_test
