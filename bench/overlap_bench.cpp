// The overlap layer against a general 2D physics library on the same moving boxes: half of
// them move back and forth over the other half, which are trigger areas, and never touch one
// another. Both sides report how many overlaps began, so the work is seen to be the same.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>

#include "platform/engine.h"
#include "platform/physics.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kSpacing = 2;
constexpr float kMoverSize = 1;
constexpr float kAreaSize = 0.5f;
constexpr int kFramesPerSwing = 60;  // a second one way, a second back

// Grid place of pair i: movers start at its point, areas stand one unit to the right.
b2Vec2 Place(int i, int columns) {
  const int row = i / columns, column = i % columns;
  return {kSpacing * static_cast<float>(column), kSpacing * static_cast<float>(row)};
}
int ColumnsFor(int pairs) {
  return static_cast<int>(std::ceil(std::sqrt(static_cast<float>(pairs))));
}
float SwingVelocity(long frame) {
  return (frame / kFramesPerSwing) % 2 == 0 ? 1.0f : -1.0f;
}

// ---- this engine ----

class AreaCounter : public eng::Component {
 public:
  explicit AreaCounter(long& entered) : entered_(entered) {}
  void OnTriggerEnter(eng::GameObject&) override { ++entered_; }

 private:
  long& entered_;
};

struct OwnWorld {
  explicit OwnWorld(int count) {
    const int pairs = count / 2;
    const int columns = ColumnsFor(pairs);
    for (int i = 0; i < pairs; ++i) {
      const b2Vec2 at = Place(i, columns);
      eng::GameObject& mover = engine.CreateObject("mover");
      mover.SetPosition({at.x, at.y, 0});
      mover.AddComponent<eng::BoxCollider>().size = {kMoverSize, kMoverSize};
      auto& body = mover.AddComponent<eng::Body>();
      body.gravityScale = 0;
      bodies.push_back(&body);
      eng::GameObject& area = engine.CreateObject("area");
      area.SetPosition({at.x + 1, at.y, 0});
      auto& box = area.AddComponent<eng::BoxCollider>();
      box.size = {kAreaSize, kAreaSize};
      box.isTrigger = true;
      area.AddComponent<AreaCounter>(entered);
    }
    engine.RunFrame(kFrame);
  }
  void Swing(long frame) {
    const float v = SwingVelocity(frame);
    if (frame % kFramesPerSwing == 0)
      for (eng::Body* b : bodies) b->velocity = {v, 0};
  }
  eng::Engine engine;
  std::vector<eng::Body*> bodies;
  long entered = 0;
};

// The whole frame of the engine (input, handlers, routines, physics, render list, removals).
void BM_OwnFrame(benchmark::State& state) {
  OwnWorld world(static_cast<int>(state.range(0)));
  long frame = 0;
  for (auto _ : state) {
    world.Swing(frame++);
    world.engine.RunFrame(kFrame);
  }
  state.counters["begun_per_frame"] =
      benchmark::Counter(static_cast<double>(world.entered), benchmark::Counter::kAvgIterations);
  state.SetComplexityN(state.range(0));
}

// The physics step alone.
void BM_OwnPhysics(benchmark::State& state) {
  OwnWorld world(static_cast<int>(state.range(0)));
  long frame = 0;
  for (auto _ : state) {
    world.Swing(frame++);
    world.engine.physics().Step(kFrame);
  }
  state.counters["begun_per_frame"] =
      benchmark::Counter(static_cast<double>(world.entered), benchmark::Counter::kAvgIterations);
  state.SetComplexityN(state.range(0));
}

// ---- the library ----

class BeginCounter : public b2ContactListener {
 public:
  void BeginContact(b2Contact*) override { ++begun; }
  long begun = 0;
};

struct LibraryWorld {
  explicit LibraryWorld(int count) : world(b2Vec2(0, 0)) {
    world.SetContactListener(&listener);
    const int pairs = count / 2;
    const int columns = ColumnsFor(pairs);
    for (int i = 0; i < pairs; ++i) {
      const b2Vec2 at = Place(i, columns);
      movers.push_back(AddBox(b2_dynamicBody, at, kMoverSize, false));
      AddBox(b2_staticBody, {at.x + 1, at.y}, kAreaSize, true);
    }
    world.Step(kFrame, 8, 3);
  }
  // Movers meet only areas (filter bits), areas only movers.
  b2Body* AddBox(b2BodyType type, b2Vec2 at, float size, bool sensor) {
    b2BodyDef def;
    def.type = type;
    def.position = at;
    def.gravityScale = 0;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(size * 0.5f, size * 0.5f);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.isSensor = sensor;
    fixture.filter.categoryBits = sensor ? 2 : 1;
    fixture.filter.maskBits = sensor ? 1 : 2;
    body->CreateFixture(&fixture);
    return body;
  }
  void Swing(long frame) {
    const float v = SwingVelocity(frame);
    if (frame % kFramesPerSwing == 0)
      for (b2Body* b : movers) b->SetLinearVelocity({v, 0});
  }
  b2World world;
  BeginCounter listener;
  std::vector<b2Body*> movers;
};

void BM_LibraryStep(benchmark::State& state) {
  LibraryWorld world(static_cast<int>(state.range(0)));
  long frame = 0;
  for (auto _ : state) {
    world.Swing(frame++);
    world.world.Step(kFrame, 8, 3);
  }
  state.counters["begun_per_frame"] = benchmark::Counter(static_cast<double>(world.listener.begun),
                                                         benchmark::Counter::kAvgIterations);
  state.SetComplexityN(state.range(0));
}

#define SIZES Arg(40)->Arg(400)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)
BENCHMARK(BM_OwnFrame)->SIZES;
BENCHMARK(BM_OwnPhysics)->SIZES;
BENCHMARK(BM_LibraryStep)->SIZES;
#undef SIZES

}  // namespace
