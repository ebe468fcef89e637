#include "scenes/item_animations.h"

#include <memory>
#include <string>

#include "items/each_item.h"
#include "platform/engine.h"
#include "scenes/animation_parts.h"
#include "scenes/item_bar.h"

namespace anims {
namespace {

// The strike and the blast are drawn larger than the dragged icon (canvas units).
constexpr eng::Vec2 kStrikeSize{1000, 150};
constexpr float kBlastDiameter = 2 * item_bar::kBombRadius;

// It lands with a small bounce and then pulses gently while it lies there.
std::shared_ptr<eng::AnimationController> MeatLure() {
  eng::AnimationState land;
  land.name = "Land";
  land.length = 0.25f;
  land.loop = false;
  land.sprite = "items/meat_field";
  land.keys = {{0, 1.3f, 1}, {0.12f, 0.9f, 1}, {0.25f, 1, 1}};
  land.next = "Lying";
  eng::AnimationState lying;
  lying.name = "Lying";
  lying.length = 1.2f;
  lying.sprite = "items/meat_field";
  lying.keys = {{0, 1, 1}, {0.6f, 1.07f, 1}, {1.2f, 1, 1}};
  auto c = OneState("meat_lure", land);
  c->states.push_back(lying);
  return c;
}

// A flickering band for the whole strike, fading at its end.
std::shared_ptr<eng::AnimationController> Lighting() {
  eng::AnimationState strike;
  strike.name = "Strike";
  strike.length = item_bar::kLightingSeconds;
  strike.loop = false;
  strike.sprite = "items/lighting_strike";
  strike.size = kStrikeSize;
  strike.keys = {{0, 1, 1},    {0.06f, 1, 0.3f}, {0.12f, 1, 1},  {0.2f, 1, 0.45f},
                 {0.3f, 1, 1}, {0.7f, 1, 0.85f}, {1.0f, 1, 0.0f}};
  return OneState("lighting", strike);
}

// The blast swells to its full circle at once, holds, and fades as the bomb's time runs out.
std::shared_ptr<eng::AnimationController> Bomb() {
  eng::AnimationState blast;
  blast.name = "Blast";
  blast.length = item_bar::kBombSeconds;
  blast.loop = false;
  blast.sprite = "items/bomb_blast";
  blast.size = {kBlastDiameter, kBlastDiameter};
  blast.keys = {
      {0, 0.25f, 1}, {0.12f, 1.08f, 1}, {0.25f, 1, 0.95f}, {0.7f, 1, 0.7f}, {1.0f, 1.05f, 0}};
  return OneState("bomb", blast);
}

}  // namespace

void RegisterItems(eng::Engine& engine) {
  engine.RegisterController(std::string(EachItem::kMeatLureAnim), MeatLure());
  engine.RegisterController(std::string(EachItem::kLightingAnim), Lighting());
  engine.RegisterController(std::string(EachItem::kBombAnim), Bomb());
}

}  // namespace anims
