/*
 * Turns the monster tuning into templates, the recipes from which the game makes monsters, corpses
 * and pickups. Each builder prepares what its copies share, such as corpse templates and animation
 * controllers, and returns a template whose function creates the object, adds its parts and copies
 * the tuned values into its behaviour. Those functions run later, so they hold their values by
 * copy. BuildMonsterSet calls the builders, picks the bosses by name, and marks the monsters as
 * pooled.
 */
#include "scenes/monster_templates.h"

#include <algorithm>
#include <cmath>

#include "core/tags.h"
#include "monsters/cap_yellow_boss.h"
#include "monsters/child_boss.h"
#include "monsters/child_zombie_boss.h"
#include "monsters/destroy_basic.h"
#include "monsters/destroy_object.h"
#include "monsters/dog_boss.h"
#include "monsters/ghosts_boss.h"
#include "monsters/huge_boss.h"
#include "monsters/mother_child_boss.h"
#include "monsters/zombie_movement.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/quoted.h"
#include "platform/skeleton.h"
#include "platform/sprite.h"
#include "scenes/animations.h"
#include "scenes/field_layout.h"
#include "ui/hold_cue.h"

namespace templates {
namespace {

// Drawing goes from low to high: corpses at -10, bursts and blood at -9, pickups at -5, monsters
// at 0, and signs and hold dots at 5.
constexpr int kCorpseOrder = -10;  // corpses lie under the walking monsters
constexpr int kPickupOrder = -5;
constexpr float kSplashSeconds = 1.2f;

// The art and body of a kind: picture size and solid body size, in world units.
struct Shape {
  // The body is the smaller of the two in each shape below, so the edges of a picture can overlap
  // something without the bodies meeting.
  eng::Vec2 picture;
  eng::Vec2 body;
};
constexpr Shape kZombieShape{{0.9f, 1.1f}, {0.7f, 0.95f}};
constexpr Shape kDogShape{{1.0f, 0.85f}, {0.8f, 0.7f}};
constexpr Shape kCapShape{{0.95f, 0.95f}, {0.75f, 0.8f}};
constexpr Shape kGhostShape{{0.95f, 1.05f}, {0.75f, 0.9f}};
constexpr Shape kHugeShape{{2.18f, 2.34f}, {1.6f, 1.8f}};  // its art has room for the arms
constexpr float kImpactSize = 1.1f;                        // the burst at a kill, world units
// The hold cue around the huge boss, world units.
constexpr int kHoldDots = 12;
// Wider than half of the huge boss's picture, which is 1.09 across and 1.17 up, so the dots'
// middles lie outside those half sizes.
constexpr float kHoldRing = 1.2f;
constexpr float kHoldRingY = 0.1f;
constexpr float kHoldDotSize = 0.36f;
constexpr int kHoldDotOrder = 5;
constexpr Shape kMotherShape{{1.1f, 1.3f}, {0.9f, 1.1f}};
// The child is touched only on its body, well inside its picture.
constexpr Shape kChildShape{{0.6f, 0.75f}, {0.36f, 0.46f}};
constexpr Shape kChildZombieShape{{0.65f, 0.8f}, {0.55f, 0.7f}};

eng::SpriteRenderer& Picture(eng::GameObject& o, std::string sprite, eng::Vec2 size,
                             int order = 0) {
  auto& picture = o.AddComponent<eng::SpriteRenderer>();
  picture.sprite = std::move(sprite);
  picture.size = size;
  picture.sortingOrder = order;
  return picture;
}

// A monster root: its tag, picture, solid body moved only by its own behaviour.
eng::GameObject& Body(eng::Engine& engine, const std::string& name, std::string_view tag,
                      const std::string& sprite, const Shape& shape) {
  eng::GameObject& o = engine.CreateObject(name);
  o.SetTag(tag);
  Picture(o, sprite, shape.picture);
  o.AddComponent<eng::BoxCollider>().size = shape.body;
  o.AddComponent<eng::Body>().gravityScale = 0;
  return o;
}

// Adds the source with its clip and doesn't start it.
eng::AudioSource& Sound(eng::GameObject& o, std::string clip) {
  auto& source = o.AddComponent<eng::AudioSource>();
  source.clip = {std::move(clip)};
  return source;
}

// The sign is a child of the monster and moves with it, `height` above its middle. The caller
// passes it on to the monster's behaviour.
eng::GameObject& MeatSign(eng::Engine& engine, eng::GameObject& parent, float height) {
  eng::GameObject& sign = engine.CreateObject("WaringHaveMeat", &parent);
  sign.SetLocalPosition({0, height, 0});
  Picture(sign, "fx/meat_warning", {0.45f, 0.45f}, 5);
  return sign;
}

eng::Template Splash(float seconds) {
  // The seconds are captured by value, since this function runs long after Splash has returned.
  return eng::Template("Blood", [seconds](eng::Engine& engine) -> eng::GameObject& {
    eng::GameObject& splash = engine.CreateObject("Blood");
    Picture(splash, "fx/blood", {2.2f, 2.2f}, kCorpseOrder + 1);
    splash.AddComponent<DestroyObject>().timer = seconds;
    return splash;
  });
}

// A template because it needs no common base class: a monster type fits if it has pos, posX and
// posY.
template <class Monster>
void SetCommon(Monster& m, const MonsterValues& v) {
  m.pos = v.pos;
  m.posX = v.posX;
  m.posY = v.posY;
}

}  // namespace

// A corpse lands with a squash, under a burst of impact that fades at once.
eng::Template Corpse(const std::string& sprite, float seconds) {
  // Both controllers are made once, outside the function below, and shared by every corpse of this
  // template.
  const auto squash = anims::Squash();
  const auto burst = anims::HitBurst();
  const eng::Template built(sprite, [=](eng::Engine& engine) -> eng::GameObject& {
    eng::GameObject& corpse = engine.CreateObject(sprite);
    // Corpses have the zombie's picture size whatever kind died, so their art must be drawn to
    // that proportion.
    Picture(corpse, sprite, kZombieShape.picture, kCorpseOrder);
    corpse.AddComponent<eng::Animator>().controller = squash;
    corpse.AddComponent<DestroyObject>().timer = seconds;
    // A child of the corpse, one step above it in drawing order. It has no timer of its own and
    // depends on the corpse for its end.
    eng::GameObject& impact = engine.CreateObject("Impact", &corpse);
    Picture(impact, "fx/hit_burst", {kImpactSize, kImpactSize}, kCorpseOrder + 1);
    impact.AddComponent<eng::Animator>().controller = burst;
    return corpse;
  });
  // Pooled gives back a template and leaves `built` unchanged, so its result is what must be
  // returned. Callers get corpses that are pooled already.
  return built.Pooled();
}

eng::Template Pickup(const std::string& kind, float seconds) {
  return eng::Template(kind, [kind, seconds](eng::Engine& engine) -> eng::GameObject& {
    eng::GameObject& pickup = engine.CreateObject(kind);
    pickup.SetTag(kind);
    // The kind serves as name, tag and choice of picture. A kind other than the time tag gets the
    // brain picture, even a misspelled one.
    Picture(pickup, kind == tags::kTime ? "pickup/time" : "pickup/brain", {0.7f, 0.7f},
            kPickupOrder);
    auto& area = pickup.AddComponent<eng::CircleCollider>();
    // Reaches a little past the picture, whose half size is 0.35, which makes a small pickup
    // easier to touch.
    area.radius = 0.4f;
    area.isTrigger = true;
    pickup.AddComponent<DestroyBasic>().timer = seconds;
    return pickup;
  });
}

eng::Template Zombie(const MonsterValues& v, float corpse_seconds) {
  // Each zombie art has two corpses, the plain one and the one for a death by lightning, found by
  // fixed names under its art folder.
  eng::Template corpse = Corpse(v.art + "/corpse", corpse_seconds);
  eng::Template burnt = Corpse(v.art + "/corpse_lighting", corpse_seconds);
  const anims::Controller controller = anims::Zombie(v.art);
  // [=] copies the values behind `v` too, although it is a reference, so the template doesn't
  // depend on the tuning staying alive. The other builders do the same.
  return eng::Template(v.name, [=](eng::Engine& engine) -> eng::GameObject& {
    eng::GameObject& zombie = Body(engine, v.name, tags::kZombie, v.art + "/walk", kZombieShape);
    zombie.AddComponent<eng::Animator>().controller = controller;
    auto& walk = zombie.AddComponent<ZombieMovement>();
    walk.cadaver = corpse;
    walk.cadaverLighting = burnt;
    walk.speed = v.speed;
    SetCommon(walk, v);
    walk.waringHaveMeat = &MeatSign(engine, zombie, 0.75f);
    return zombie;
  });
}

// The dog's parts: child 0 is its meat sign, 1 its shadow, 2 and 3 its tail and head; 4 and 5
// are the far and near legs, whose drawing order the dog changes on a diagonal run.
eng::Template Dog(const MonsterValues& v, eng::Vec3 dirCheo, float corpse_seconds) {
  eng::Template corpse = Corpse(v.art + "/corpse", corpse_seconds);
  eng::Template burnt = Corpse(v.art + "/corpse_lighting", corpse_seconds);
  const anims::Controller controller = anims::Dog();
  return eng::Template("Dog", [=](eng::Engine& engine) -> eng::GameObject& {
    eng::GameObject& dog = Body(engine, "Dog", tags::kDog, v.art + "/body", kDogShape);
    dog.AddComponent<eng::Animator>().controller = controller;
    Sound(dog, "dog");
    auto& run = dog.AddComponent<DogBOSS>();
    run.cadaver = corpse;
    run.cadaverLighting = burnt;
    run.speed = v.speed;
    run.dirCheo = dirCheo;
    SetCommon(run, v);
    // The sign must be the first child made, as the dog finds its parts by index. The shadow and
    // then the loop below follow in that order; a part created in between would shift the ones
    // after it.
    run.waringHaveMeat = &MeatSign(engine, dog, 0.65f);
    // Order -1 puts the shadow just beneath the dog's body, which is at 0.
    Picture(engine.CreateObject("shadow", &dog), "fx/shadow", {0.9f, 0.3f}, -1)
        .gameObject()
        .SetLocalPosition({0, -0.38f, 0});
    // Each part has the size of the whole dog picture and no offset, so the art for a part must be
    // drawn in its place on a full-size canvas. They start in front of the body.
    for (const char* part : {"tail", "head", "legs_far", "legs_near"})
      Picture(engine.CreateObject(part, &dog), v.art + "/" + part, kDogShape.picture, 5);
    return dog;
  });
}

// A burrowing boss of kind `Boss` (the cap, or the ghost that derives from it).
template <class Boss>
eng::Template Burrower(const std::string& name, std::string_view tag, const Shape& shape,
                       const BurrowValues& v, float corpse_seconds) {
  eng::Template corpse = Corpse(v.art + "/corpse", corpse_seconds);
  eng::Template burnt = Corpse(v.art + "/corpse_lighting", corpse_seconds);
  const anims::Controller controller = anims::Burrower(v.art);
  return eng::Template(name, [=](eng::Engine& engine) -> eng::GameObject& {
    eng::GameObject& o = Body(engine, name, tag, v.art + "/walk", shape);
    o.AddComponent<eng::Animator>().controller = controller;
    Sound(o, "burrow");
    auto& boss = o.AddComponent<Boss>();
    boss.cadaver = corpse;
    boss.cadaverLighting = burnt;
    boss.minValue = v.minValue;
    boss.maxValue = v.maxValue;
    boss.timerDelay = v.timerDelay;
    SetCommon(boss, v);
    return o;
  });
}

eng::Template CapYellow(const BurrowValues& v, float corpse_seconds) {
  // Several caps can exist, so the name comes from the tuning; the ghost has a fixed one.
  return Burrower<CapYellowBOSS>(v.name, tags::kCapYellow, kCapShape, v, corpse_seconds);
}

eng::Template Ghosts(const BurrowValues& v, float corpse_seconds) {
  return Burrower<GhostsBOSS>("Ghosts", tags::kGhosts, kGhostShape, v, corpse_seconds);
}

// The ring of dots that fills while a finger holds the huge boss, clockwise from the top.
void AddHoldCue(eng::Engine& engine, eng::GameObject& huge, float hold_seconds) {
  auto& cue = huge.AddComponent<HoldCue>();
  // Taken from the boss when the cue is added, so the Animator has to be on the object already.
  cue.boss = huge.GetComponent<eng::Animator>();
  cue.holdSeconds = hold_seconds;
  for (int i = 0; i < kHoldDots; ++i) {
    // Sine for x and cosine for y start the ring at the top and run clockwise: dot 0 is at (0,
    // 1.3), dot 3, a quarter turn on, at (1.2, 0.1). The order of creation is the order in the
    // cue's list.
    const float turn = 2 * 3.14159265f * static_cast<float>(i) / kHoldDots;
    eng::GameObject& dot = engine.CreateObject("HoldDot", &huge);
    dot.SetLocalPosition({kHoldRing * std::sin(turn), kHoldRingY + kHoldRing * std::cos(turn), 0});
    Picture(dot, "fx/hold_dot", {kHoldDotSize, kHoldDotSize}, kHoldDotOrder);
    // The dots start hidden and are left for the cue to show.
    dot.SetActive(false);
    cue.dots.emplace_back(&dot);
  }
}

// The huge boss: its first child marks where the blood splash goes when it dies.
eng::Template Huge(const HugeValues& v, const std::vector<eng::Template>& drops) {
  eng::Template blood = Splash(kSplashSeconds);
  // The hold time goes both into this controller and into the hold cue below, so the animation and
  // the ring of dots keep the same time.
  const auto controller = anims::Huge(v.holdSeconds);
  return eng::Template("Huge", [=](eng::Engine& engine) -> eng::GameObject& {
    eng::GameObject& huge = Body(engine, "Huge", tags::kHuge, v.art + "/run", kHugeShape);
    // Created before the hold dots, which are children as well; otherwise a dot would be the first
    // child and the splash would appear there.
    engine.CreateObject("BloodPoint", &huge).SetLocalPosition({0, -0.2f, 0});
    huge.AddComponent<eng::Animator>().controller = controller;
    auto& skeleton = huge.AddComponent<eng::SkeletonAnimation>();
    skeleton.skeleton = v.art;
    skeleton.SetAnimation(0, "Run", true);
    Sound(huge, "huge_death");
    auto& boss = huge.AddComponent<HugeBOSS>();
    boss.speed = v.speed;
    boss.blood = blood;
    boss.item = drops;
    boss.hugeScore = v.hugeScore;
    // The furthest the boss's middle can be from the field's centre with its whole picture inside:
    // half the field's width less 2.18 / 2 = 1.09. A half width of 4, for example, would give
    // 2.91.
    boss.seenWholeX = field::kHalfWidth - kHugeShape.picture.x / 2;
    SetCommon(boss, v);
    AddHoldCue(engine, huge, v.holdSeconds);
    return huge;
  });
}

eng::Template Child(const MonsterValues& v, float corpse_seconds) {
  // The child has a plain corpse and no lightning one, unlike the zombies.
  eng::Template corpse = Corpse(v.art + "/corpse", corpse_seconds);
  return eng::Template("Child", [=](eng::Engine& engine) -> eng::GameObject& {
    eng::GameObject& child = Body(engine, "Child", tags::kChild, v.art + "/walk", kChildShape);
    Sound(child, "child_warning");
    auto& kid = child.AddComponent<ChildBOSS>();
    kid.cadaver = corpse;
    // The child's speed is a whole number and the fraction is cut off, not rounded: 2.7 becomes 2,
    // and a value below 1 becomes 0. The mother's speed is treated the same way.
    kid.speed = static_cast<int>(v.speed);
    SetCommon(kid, v);
    return child;
  });
}

// Built like a zombie with two corpses, but with no Animator, no meat sign and a sound of its own.
eng::Template ChildZombie(const MonsterValues& v, float corpse_seconds) {
  eng::Template corpse = Corpse(v.art + "/corpse", corpse_seconds);
  eng::Template burnt = Corpse(v.art + "/corpse_lighting", corpse_seconds);
  return eng::Template("ChildZombie", [=](eng::Engine& engine) -> eng::GameObject& {
    eng::GameObject& o =
        Body(engine, "ChildZombie", tags::kChildZombie, v.art + "/walk", kChildZombieShape);
    Sound(o, "kill2");
    auto& boss = o.AddComponent<ChildZombieBoss>();
    boss.cadaver = corpse;
    boss.cadaverLighting = burnt;
    boss.speed = v.speed;
    SetCommon(boss, v);
    return o;
  });
}

// Where the mother's child appears: ahead of her, lower down. A tap that kills her lies within
// 0.8 of her middle along the path (her body and the touch probes' reach), so the child comes out
// more than a unit from it; and as players clear the lowest monsters first, the field below her
// is the emptiest.
constexpr eng::Vec3 kShowChild{0, -1.85f, 0};

// The mother: her child part marks where the released child appears.
eng::Template Mother(const MonsterValues& v, const eng::Template& child, float corpse_seconds) {
  eng::Template corpse = Corpse(v.art + "/corpse", corpse_seconds);
  eng::Template burnt = Corpse(v.art + "/corpse_lighting", corpse_seconds);
  return eng::Template("MotherChild", [=](eng::Engine& engine) -> eng::GameObject& {
    eng::GameObject& mother =
        Body(engine, "MotherChild", tags::kMotherChild, v.art + "/walk", kMotherShape);
    // Being a child of the mother, the marker travels with her, so its position at the moment of
    // release is already the right one.
    eng::GameObject& marker = engine.CreateObject("ShowChild", &mother);
    marker.SetLocalPosition(kShowChild);
    auto& boss = mother.AddComponent<MotherChildBOSS>();
    boss.cadaver = corpse;
    boss.cadaverLighting = burnt;
    // The template itself is kept, not a child made in advance.
    boss.child = child;
    boss.tranformShowChild = &marker;
    boss.speed = static_cast<int>(v.speed);
    SetCommon(boss, v);
    return mother;
  });
}

// Order matters here: the child is built before the bosses because the mother needs it, and the
// pickups before the huge boss that drops them.
MonsterSet BuildMonsterSet(const MonsterTuning& t) {
  MonsterSet set;
  const float seconds = t.corpseSeconds;
  for (const MonsterValues& z : t.zombies) set.zombies.push_back(Zombie(z, seconds).Pooled());
  set.dog = Dog(t.Of(tags::kDog), t.dirCheo, seconds).Pooled();
  set.child = Child(t.Of(tags::kChild), seconds).Pooled();
  std::vector<eng::Template> drops;
  for (const std::string& kind : t.huge.drops) drops.push_back(Pickup(kind, t.pickupSeconds));
  for (const std::string& kind : t.bosses) {
    // Caps are looked up by name before the fixed kinds are tried, so a cap named like one of
    // those would be chosen in its place.
    const auto cap = std::find_if(t.caps.begin(), t.caps.end(),
                                  [&kind](const BurrowValues& c) { return c.name == kind; });
    if (cap != t.caps.end()) {
      set.bosses.push_back(CapYellow(*cap, seconds));
    } else if (kind == tags::kGhosts) {
      set.bosses.push_back(Ghosts(t.ghosts, seconds));
    } else if (kind == tags::kMotherChild) {
      // Takes the pooled template stored above, so a child the mother lets out is made from the
      // same template as one that comes alone.
      set.bosses.push_back(Mother(t.Of(tags::kMotherChild), set.child, seconds));
    } else if (kind == tags::kChildZombie) {
      set.bosses.push_back(ChildZombie(t.Of(tags::kChildZombie), seconds));
    } else if (kind == tags::kHuge) {
      set.bosses.push_back(Huge(t.huge, drops));
    } else {
      // An unknown kind is logged and left out, and the rest still load. The set can then hold
      // fewer bosses than the tuning lists, so an index into one doesn't fit the other.
      eng::Log::Error("monsters.json: unknown boss kind " + eng::Quoted(kind));
    }
  }
  // The boss builders return plain templates; they are pooled here in one place, so a new kind
  // added above is covered too.
  for (eng::Template& boss : set.bosses) boss = boss.Pooled();
  return set;
}

}  // namespace templates
