#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace eng {

void ParticleSystem::OnEnabled() {
  engine().drawList().Add(*this);
  Play();
}

void ParticleSystem::OnDisabled() {
  engine().drawList().Drop(*this);
  particles_.clear();
}

void ParticleSystem::Play() {
  const Vec3 at = gameObject().position();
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
