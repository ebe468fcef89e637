// A small particle effect: each burst sends `count` pictures flying from the system's world
// position in random directions; each slows down and fades out over its lifetime. Switching the
// system on plays a burst. Particles live in world units; the render list draws them.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sprite_name.h"

namespace eng {

class ParticleSystem final : public Component {
 public:
  struct Particle {
    Vec2 position;  // world
    Vec2 velocity;  // world units per second
    float age = 0;  // seconds
  };

  std::string sprite;
  int count = 16;
  float lifetime = 0.6f;  // seconds
  float speed = 3;        // starting speed, world units per second; each particle half to all of it
  float size = 0.3f;      // world units
  Color color;
  int sortingOrder = 0;  // among world sprites, when not under a canvas

  // Starts a burst at the system's position (particles still flying stay).
  void Play();
  const std::vector<Particle>& particles() const { return particles_; }
  // How opaque a particle is now: 1 when it starts, 0 at the end of its life.
  float Alpha(const Particle& p) const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  friend class RenderList;
  std::vector<Particle> particles_;
  mutable SpriteNameCache name_;
};

}  // namespace eng
