#include "platform/physics.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/probe.h"

namespace tt_platform_test {
namespace {

using eng::Vec2;
using eng::Vec3;

// A shape: a box of `size`, or a circle of radius `size.x` when `circle`.
struct Shape {
  bool circle = false;
  Vec2 size{1, 1};
};

class PhysicsTest : public EngineTest {
 protected:
  // A probed object at `at` with the shape; a body (without gravity) when `body`.
  eng::Collider& Add(const std::string& name, Vec3 at, bool trigger, bool body, Shape shape = {}) {
    eng::GameObject& o = Probed(name, false).gameObject();
    o.SetPosition(at);
    if (body) o.AddComponent<eng::Body>().gravityScale = 0;
    eng::Collider* collider;
    if (shape.circle) {
      auto& circle = o.AddComponent<eng::CircleCollider>();
      circle.radius = shape.size.x;
      collider = &circle;
    } else {
      auto& box = o.AddComponent<eng::BoxCollider>();
      box.size = shape.size;
      collider = &box;
    }
    collider->isTrigger = trigger;
    Take();
    return *collider;
  }
  eng::GameObject& Object(eng::Collider& c) { return c.gameObject(); }
  // The journal so far without the first-frame notes, then emptied.
  Journal Events() {
    Journal events = Take();
    std::erase_if(events, [](const std::string& e) { return e.ends_with(":FirstFrame"); });
    return events;
  }
};

TEST_F(PhysicsTest, TriggerEnterAndLeaveFireOncePerOverlapToBothSides) {
  Add("grave", {0, 0, 0}, true, false);
  eng::GameObject& zombie = Object(Add("zombie", {-3, 0, 0}, false, true));
  Frames(1);
  EXPECT_TRUE(Events().empty());
  for (int round = 0; round < 2; ++round) {
    zombie.SetPosition({0.5f, 0, 0});
    Frames(3);
    EXPECT_EQ(Events(), (Journal{"grave:Enter zombie", "zombie:Enter grave"}));
    zombie.SetPosition({3, 0, 0});
    Frames(3);
    EXPECT_EQ(Events(), (Journal{"grave:Leave zombie", "zombie:Leave grave"}));
  }
}

// Pairs are looked for around the shapes that moved: a resting pair stays as it was while
// others move, a moved shape finds new partners, large or small, and loses old ones.
TEST_F(PhysicsTest, MovedShapesFindAndLosePairsWhileRestingPairsStay) {
  Add("grave", {0, 0, 0}, true, false);
  Add("sleeper", {0.2f, 0, 0}, false, true);
  Add("field", {20, 0, 0}, true, false, {.size = {12, 12}});  // too large for the grid
  eng::GameObject& walker = Object(Add("walker", {-5, 0, 0}, false, true));
  Frames(1);
  EXPECT_EQ(Events(), (Journal{"grave:Enter sleeper", "sleeper:Enter grave"}));
  walker.SetPosition({-0.5f, 0, 0});  // into the grave, beside the sleeper
  Frames(1);
  EXPECT_EQ(Events(), (Journal{"sleeper:Collide walker", "walker:Collide sleeper",
                               "grave:Enter walker", "walker:Enter grave"}));
  walker.SetPosition({18, 0, 0});
  Frames(2);
  EXPECT_EQ(Events(), (Journal{"field:Enter walker", "walker:Enter field", "grave:Leave walker",
                               "walker:Leave grave"}));
  for (int step = 0; step < 5; ++step) {  // moving inside the field, far from the resting pair
    walker.Translate({0.3f, 0, 0});
    Frames(1);
  }
  EXPECT_TRUE(Events().empty());
  Object(Add("late", {0, 0, 0}, false, true)).SetPosition({40, 0, 0});
  walker.SetPosition({-0.4f, 0, 0});
  Frames(1);
  EXPECT_EQ(Events(),
            (Journal{"sleeper:Collide walker", "walker:Collide sleeper", "grave:Enter walker",
                     "walker:Enter grave", "field:Leave walker", "walker:Leave field"}));
}

TEST_F(PhysicsTest, RemovingEitherSideEndsTheOverlapForBoth) {
  for (const char* going : {"zombie", "grave"}) {
    SCOPED_TRACE(going);
    eng::GameObject& grave = Object(Add("grave", {0, 0, 0}, true, false));
    eng::GameObject& zombie = Object(Add("zombie", {0, 0, 0}, false, true));
    Frames(1);
    Take();
    eng::GameObject& leaver = std::string(going) == "zombie" ? zombie : grave;
    eng::GameObject& stayer = &leaver == &zombie ? grave : zombie;
    engine.Remove(leaver);
    Frames(1);
    const std::string g = going, s = stayer.name();
    EXPECT_EQ(Events(),
              (Journal{g + ":Disabled", s + ":Leave " + g, g + ":Leave " + s, g + ":Removed"}));
    Frames(2);
    EXPECT_TRUE(Events().empty());
    engine.RemoveNow(stayer);
    Take();
  }
}

// Removes at once whatever leaves its area, as the game's field bounds do.
class Keeper : public eng::Component {
 public:
  void OnTriggerLeave(eng::GameObject& other) override { engine().RemoveNow(other); }
};

TEST_F(PhysicsTest, ObjectRemovedByALeaveHandlerHearsNothingMoreAfterItsRemoval) {
  Object(Add("field", {0, 0, 0}, true, false)).AddComponent<Keeper>();
  eng::GameObject& zombie = Object(Add("zombie", {0, 0, 0}, false, true));
  Frames(1);
  Take();
  engine.RemoveNow(zombie);
  EXPECT_EQ(Events(), (Journal{"zombie:Disabled", "field:Leave zombie", "zombie:Removed"}));
  EXPECT_EQ(engine.objectCount(), 1u);
}

class GoesOnEnter : public eng::Component {
 public:
  void OnTriggerEnter(eng::GameObject&) override { engine().RemoveNow(gameObject()); }
};

// In one frame a body leaves the area while another enters it, and the area goes at that
// enter: the leave of the overlap that ended with it is told once, and nothing more comes.
TEST_F(PhysicsTest, ShapeRemovedWhileItsPairsChange) {
  eng::GameObject& area = Object(Add("area", {0, 0, 0}, true, false));
  eng::GameObject& leaver = Object(Add("leaver", {0.2f, 0, 0}, false, true));
  eng::GameObject& comer = Object(Add("comer", {5, 0, 0}, false, true));
  Frames(1);
  area.AddComponent<GoesOnEnter>();
  Frames(1);
  Take();
  leaver.SetPosition({5, 5, 0});
  comer.SetPosition({-0.2f, 0, 0});
  Frames(1);
  EXPECT_EQ(Events(), (Journal{"area:Enter comer", "area:Disabled", "comer:Leave area",
                               "area:Leave comer", "area:Removed"}));
  Frames(2);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(engine.physics().colliderCount(), 2u);
}

TEST_F(PhysicsTest, TwoSolidBodiesTellBothSidesTheyCollidedOnce) {
  Add("zombie", {0, 0, 0}, false, true);
  eng::GameObject& stone = Object(Add("stone", {0.5f, 0, 0}, false, true));
  Frames(3);
  EXPECT_EQ(Events(), (Journal{"zombie:Collide stone", "stone:Collide zombie"}));
  stone.SetPosition({5, 0, 0});
  Frames(1);
  EXPECT_TRUE(Events().empty());  // solid shapes have no leave
  stone.SetPosition({0.5f, 0, 0});
  Frames(1);
  EXPECT_EQ(Events(), (Journal{"zombie:Collide stone", "stone:Collide zombie"}));
}

// A thing born touching another (made by a per-frame handler, or switched on only later)
// starts before it hears of the touch, so what it sets up first cannot undo what the touch does.
TEST_F(PhysicsTest, NoEventReachesAComponentBeforeItsFirstFrame) {
  Add("boss", {0, 0, 0}, false, true);
  Probe& spawner = Probed("spawner", false);
  spawner.onFrame = [&] {
    if (engine.time().frameCount() == 2) Add("zombie", {0.5f, 0, 0}, false, true);
  };
  Frames(1);
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"zombie:FirstFrame", "boss:Collide zombie", "zombie:Collide boss"}));

  eng::GameObject& late = Object(Add("late", {-0.5f, 0, 0}, false, true));
  Probe& sleeper = *late.GetComponent<Probe>();
  sleeper.SetEnabled(false);
  Frames(2);
  EXPECT_EQ(Events(), (Journal{"late:Disabled", "boss:Collide late"}));
  sleeper.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"late:Enabled", "late:FirstFrame"}));
}

// A live object given a trigger area, a body and a behaviour during a frame (an item dropped
// by a drag) has all of them at work in that frame: the behaviour starts, then hears the touch.
TEST_F(PhysicsTest, PartsAddedToALiveObjectWorkWithinTheFrame) {
  Add("zombie", {0.5f, 0, 0}, false, true);
  eng::GameObject& icon = Probed("icon", false).gameObject();
  Probe& bar = Probed("bar", false);
  bar.onFrame = [&] {
    if (engine.time().frameCount() != 2) return;
    icon.AddComponent<eng::BoxCollider>().isTrigger = true;
    icon.AddComponent<eng::Body>().gravityScale = 0;
    icon.AddComponent<Probe>(journal, false);
  };
  Frames(1);
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"icon:Create", "icon:Enabled", "icon:FirstFrame", "zombie:Enter icon",
                             "icon:Enter zombie", "icon:Enter zombie"}));
}

TEST_F(PhysicsTest, EventsNeedABodyOnOneSideItsOwnOrAParents) {
  Add("grave", {0, 0, 0}, true, false);
  Add("wall", {0, 0, 0}, false, false);
  Frames(1);
  EXPECT_TRUE(Events().empty());

  eng::GameObject& walker = Object(Add("walker", {5, 0, 0}, false, true));
  eng::GameObject& hand = Object(Add("hand", {0, 0, 0}, true, false));
  hand.SetParent(&walker, false);  // the hand now rides on the walker's body, at (5, 0)
  Frames(1);
  Take();
  walker.SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_EQ(Events(), (Journal{"wall:Collide walker", "walker:Collide wall", "grave:Enter walker",
                               "walker:Enter grave", "grave:Enter hand", "hand:Enter grave",
                               "wall:Enter hand", "hand:Enter wall"}));
}

struct OverlapCase {
  const char* name;
  Shape area;  // a trigger at the origin
  Shape body;
  Vec3 at;
  bool overlaps;
};

TEST_F(PhysicsTest, ShapesOverlapByTheirTrueOutline) {
  const Shape box{false, {1, 1}}, circle{true, {0.5f, 0}}, field{false, {30, 30}};
  const OverlapCase cases[] = {
      {"boxes", box, box, {0.9f, 0.2f, 0}, true},
      {"boxes touching", box, box, {1, 0, 0}, false},
      {"circles", circle, circle, {0.6f, 0.6f, 0}, true},
      {"circles apart on the diagonal", circle, circle, {0.75f, 0.75f, 0}, false},
      {"circle at a box side", box, circle, {0.9f, 0, 0}, true},
      {"circle off a box corner", box, circle, {0.9f, 0.9f, 0}, false},
      {"small box in a large field", field, box, {10, -12, 0}, true},
      {"small box off a large field", field, box, {16, 0, 0}, false},
      {"two large fields", field, field, {20, 25, 0}, true},
      {"circle in a large field", field, circle, {-14.8f, 14.8f, 0}, true},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    eng::GameObject& area = Object(Add("area", {}, true, false, c.area));
    eng::GameObject& body = Object(Add("body", c.at, false, true, c.body));
    Frames(1);
    const Journal entered{"area:Enter body", "body:Enter area"};
    EXPECT_EQ(Events(), c.overlaps ? entered : Journal{});
    engine.RemoveNow(area);
    engine.RemoveNow(body);
    Take();
  }
}

// The point query in a frame must not leave the overlap step looking at old places.
TEST_F(PhysicsTest, BodyMovedByItsVelocityMeetsATriggerInTheFrameItArrives) {
  Add("grave", {0, 0, 0}, true, false);
  eng::GameObject& zombie = Object(Add("zombie", {-2, 0, 0}, false, true));
  zombie.GetComponent<eng::Body>()->velocity = {10, 0};  // one unit a frame
  Probe& toucher = Probed("toucher", false);
  toucher.onFrame = [&] { engine.OverlapPoint({50, 50}); };
  Take();
  Frames(1);
  EXPECT_TRUE(Events().empty());  // at -1, touching only
  Frames(1);
  EXPECT_NEAR(zombie.position().x, 0, 1e-4);
  EXPECT_EQ(Events(), (Journal{"grave:Enter zombie", "zombie:Enter grave"}));
}

TEST_F(PhysicsTest, GravityPullsABodyDown) {
  eng::GameObject& o = engine.CreateObject("falling");
  o.AddComponent<eng::Body>();
  Frames(2);
  EXPECT_LT(o.position().y, -0.02f);
  EXPECT_NEAR(o.GetComponent<eng::Body>()->velocity.y, 2 * eng::Physics::kGravity * kFrame, 1e-4);
}

TEST_F(PhysicsTest, OverlapPointPrefersSolidThenTheLatestAddedAndSkipsGoingObjects) {
  const Shape field{false, {30, 30}};
  eng::Collider& low = Add("low", {0, 0, 0}, false, false);
  eng::Collider& high = Add("high", {0.2f, 0, 0}, false, false);
  eng::Collider& zone = Add("zone", {0, 0, 0}, true, false);
  eng::Collider& field_area = Add("field", {0, 0, 0}, true, false, field);
  EXPECT_EQ(engine.OverlapPoint({0.1f, 0}), &high);
  EXPECT_EQ(engine.OverlapPoint({-0.4f, 0}), &low);
  EXPECT_EQ(engine.OverlapPoint({0, 0.45f}), &high);
  EXPECT_EQ(engine.OverlapPoint({5, 5}), &field_area);
  EXPECT_EQ(engine.OverlapPoint({40, 0}), nullptr);

  engine.Remove(Object(high));
  EXPECT_EQ(engine.OverlapPoint({0.1f, 0}), &low);
  low.SetEnabled(false);
  EXPECT_EQ(engine.OverlapPoint({0.1f, 0}), &field_area);
  engine.RemoveNow(Object(field_area));
  EXPECT_EQ(engine.OverlapPoint({0.1f, 0}), &zone);
}

// A point on any edge of a box is in it, and one a hair past is not; the box's edges lie on the
// borders of the grid's cells, where a point and the box may fall into different cells.
TEST_F(PhysicsTest, OverlapPointFindsABoxOnEachOfItsEdges) {
  constexpr float kCell = eng::Physics::kCellSize;
  eng::Collider& box =
      Add("box", {kCell / 2, kCell / 2, 0}, false, false, Shape{false, {kCell, kCell}});
  for (auto [p, inside] : {std::pair{Vec2{kCell, kCell / 2}, true},
                           {{kCell / 2, kCell}, true},
                           {{kCell, kCell}, true},
                           {{0, 0}, true},
                           {{kCell + 0.001f, 1}, false},
                           {{1, kCell + 0.001f}, false},
                           {{-0.001f, 1}, false}})
    EXPECT_EQ(engine.OverlapPoint(p), inside ? &box : nullptr) << p.x << "," << p.y;
}

TEST_F(PhysicsTest, OverlapPointFollowsMovedShapes) {
  eng::Collider& box = Add("box", {0, 0, 0}, false, false);
  ASSERT_EQ(engine.OverlapPoint({0, 0}), &box);
  Object(box).SetPosition({3, 0, 0});
  EXPECT_EQ(engine.OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(engine.OverlapPoint({3.4f, 0.4f}), &box);
}

// Shapes are placed again only when their object has moved: every way it can move counts.
TEST_F(PhysicsTest, ShapesFollowEveryWayTheirObjectMoves) {
  eng::GameObject& root = engine.CreateObject("root");
  eng::GameObject& arm = engine.CreateObject("arm", &root);
  eng::Collider& hand = Add("hand", {0, 0, 0}, false, false);
  Object(hand).SetParent(&arm, false);
  auto at = [&](Vec2 p) { return engine.OverlapPoint(p) == &hand; };
  EXPECT_TRUE(at({0, 0}));

  root.SetPosition({4, 0, 0});  // a grandparent
  EXPECT_TRUE(at({4, 0}));
  EXPECT_FALSE(at({0, 0}));
  EXPECT_NEAR(Object(hand).position().x, 4, 1e-5);  // read between two moves
  arm.SetLocalScale({3, 3, 1});                     // a parent grows: the box is 3 wide
  EXPECT_TRUE(at({5.4f, 0}));

  eng::GameObject& other = engine.CreateObject("other");
  other.SetPosition({-6, 0, 0});
  Object(hand).SetParent(&other, false);  // its local place, now under another object
  EXPECT_TRUE(at({-6, 0}));
  EXPECT_FALSE(at({5.4f, 0}));
  Frames(1);
  other.Translate({0, 2, 0});
  Frames(1);
  EXPECT_TRUE(at({-6, 2}));
}

}  // namespace
}  // namespace tt_platform_test
