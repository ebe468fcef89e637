#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/widgets.h"

namespace eng {
namespace {

// Where a burst starts: a widget's rectangle centre (its object's own position leaves out
// the layout), anything else's position.
Vec2 BurstCentre(const GameObject& object) {
  const auto* rect = object.GetComponent<RectTransform>();
  const Canvas* root = rect ? RootCanvasOf(object) : nullptr;
  if (!root || &root->gameObject() == &object) return {object.position().x, object.position().y};
  const Vec2 at = rect->CanvasRect().center() - root->referenceSize * 0.5f;
  const Vec3 world = root->gameObject().TransformPoint({at.x, at.y, 0});
  return {world.x, world.y};
}

}  // namespace

void ParticleSystem::OnEnabled() {
  engine().drawList().Add(*this);
  Play();
}

void ParticleSystem::OnDisabled() {
  engine().drawList().Drop(*this);
  particles_.clear();
}

void ParticleSystem::Play() {
  const Vec2 at = BurstCentre(gameObject());
  Random& random = engine().random();
  for (int i = 0; i < count; ++i) {
    const float angle = random.Range(0.0f, 360.0f) * kDegToRad;
    const float v = speed * random.Range(0.5f, 1.0f);
    particles_.push_back({{at.x, at.y}, {std::cos(angle) * v, std::sin(angle) * v}, 0});
  }
}

float ParticleSystem::Alpha(const Particle& p) const {
  return lifetime > 0 ? std::clamp(1 - p.age / lifetime, 0.0f, 1.0f) : 0;
}

// Particles slow down as they age, coming to rest at the end of their life.
void ParticleSystem::OnFrame() {
  const float dt = engine().time().deltaTime();
  for (Particle& p : particles_) {
    const float slow = Alpha(p);
    p.position = p.position + p.velocity * (dt * slow);
    p.age += dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

}  // namespace eng
