// Stand-in for a skeletal animation runtime: a named animation per track, looping or not.
// The front end draws the picture that belongs to the current animation.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/sprite_name.h"

namespace eng {

class SkeletonAnimation final : public Component {
 public:
  std::string skeleton;  // the art of the skeleton, e.g. "huge"

  void SetAnimation(int track, std::string name, bool loop);
  // The animation playing on the track; empty when none was set.
  const std::string& CurrentAnimation(int track = 0) const;
  bool Loops(int track = 0) const;
  // The picture of track 0: "<skeleton>/<animation>", or empty when none plays.
  SpriteName Picture() const;

 private:
  struct Track {
    std::string name;
    bool loop = false;
  };
  std::vector<Track> tracks_;
  mutable std::string picture_of_;  // the skeleton the cached picture was made for
  mutable SpriteName picture_;
  mutable bool picture_known_ = false;
};

}  // namespace eng
