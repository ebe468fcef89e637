/*
 * Records a named animation per track and derives from track 0 the picture to draw, cached until
 * that animation or the skeleton changes.
 */
#include "platform/skeleton.h"

namespace eng {
namespace {
// CurrentAnimation returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoAnimation;
}

void SkeletonAnimation::SetAnimation(int track, std::string name, bool loop) {
  if (track < 0) return;
  // Setting track 2 first leaves tracks 0 and 1 with empty names.
  if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
  tracks_[track] = {std::move(name), loop};
  if (track == 0) picture_known_ = false;
}

SpriteName SkeletonAnimation::Picture() const {
  const std::string& playing = CurrentAnimation();
  if (playing.empty()) return {};
  // `skeleton` is a public field that can change without a call, so it is compared each time.
  if (!picture_known_ || picture_of_ != skeleton) {
    picture_of_ = skeleton;
    picture_ = SpriteName(skeleton + "/" + playing);
    picture_known_ = true;
  }
  return picture_;
}

const std::string& SkeletonAnimation::CurrentAnimation(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return kNoAnimation;
  return tracks_[track].name;
}

bool SkeletonAnimation::Loops(int track) const {
  return track >= 0 && static_cast<std::size_t>(track) < tracks_.size() && tracks_[track].loop;
}

}  // namespace eng
