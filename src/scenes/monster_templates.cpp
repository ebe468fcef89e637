#include "scenes/monster_templates.h"

#include "core/tags.h"
#include "monsters/destroy_object.h"
#include "monsters/zombie_movement.h"
#include "platform/engine.h"
#include "platform/sprite.h"
#include "scenes/animations.h"

namespace templates {
namespace {

constexpr float kCorpseSeconds = 3;
constexpr int kCorpseOrder = -10;  // corpses lie under the walking monsters
constexpr eng::Vec2 kZombieSize{0.9f, 1.1f};
constexpr eng::Vec2 kZombieBody{0.7f, 0.95f};

eng::GameObject& MeatSign(eng::Engine& engine, eng::GameObject& parent) {
  eng::GameObject& sign = engine.CreateObject("WaringHaveMeat", &parent);
  sign.SetLocalPosition({0, 0.75f, 0});
  auto& picture = sign.AddComponent<eng::SpriteRenderer>();
  picture.sprite = "fx/meat_warning";
  picture.size = {0.45f, 0.45f};
  picture.sortingOrder = 5;
  return sign;
}

}  // namespace

eng::Template Corpse(std::string sprite, float seconds) {
  return eng::Template(sprite, [sprite, seconds](eng::Engine& engine) -> eng::GameObject& {
    eng::GameObject& corpse = engine.CreateObject(sprite);
    auto& picture = corpse.AddComponent<eng::SpriteRenderer>();
    picture.sprite = sprite;
    picture.size = kZombieSize;
    picture.sortingOrder = kCorpseOrder;
    corpse.AddComponent<DestroyObject>().timer = seconds;
    return corpse;
  });
}

eng::Template Zombie(const ZombieLook& look) {
  const std::string& folder = look.art;
  eng::Template corpse = Corpse(folder + "/corpse", kCorpseSeconds);
  eng::Template burnt = Corpse(folder + "/corpse_lighting", kCorpseSeconds);
  return eng::Template(look.name, [=](eng::Engine& engine) -> eng::GameObject& {
    eng::GameObject& zombie = engine.CreateObject(look.name);
    zombie.SetTag(tags::kZombie);
    auto& picture = zombie.AddComponent<eng::SpriteRenderer>();
    picture.sprite = folder + "/walk";
    picture.size = kZombieSize;
    zombie.AddComponent<eng::Animator>().controller = engine.LoadController(anims::kZombie);
    zombie.AddComponent<eng::BoxCollider>().size = kZombieBody;
    zombie.AddComponent<eng::Body>().gravityScale = 0;
    auto& walk = zombie.AddComponent<ZombieMovement>();
    walk.cadaver = corpse;
    walk.cadaverLighting = burnt;
    walk.speed = look.speed;
    walk.pos = look.pos;
    walk.posX = look.posX;
    walk.posY = look.posY;
    walk.waringHaveMeat = &MeatSign(engine, zombie);
    return zombie;
  });
}

}  // namespace templates
