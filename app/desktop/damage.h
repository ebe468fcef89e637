// The parts of the window a frame changes: where a drawing item of the last frame is gone or a
// new one has come. A renderer that keeps its picture between frames redraws only those parts.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/render_list.h"

namespace desktop {

// Where an item is drawn in window pixels. A `whole` item (scaled, turned or mirrored) is never
// drawn in part: its picture could come out a pixel apart at the cut.
struct Extent {
  SDL_Rect rect{};
  bool whole = false;
};

class Damage {
 public:
  // Adds a rectangle; those it overlaps are merged with it.
  void Add(const SDL_Rect& rect);
  bool Touches(const SDL_Rect& rect) const;
  bool Covers(const SDL_Rect& rect) const;
  const std::vector<SDL_Rect>& rects() const { return rects_; }
  long Area() const;

 private:
  std::vector<SDL_Rect> rects_;  // never overlapping one another
};

// What changes from `before` to `after` (items from `from` on, with their extents): the extents
// of the items of either frame not matched in the other, matched in order, so the items kept are
// drawn in the same order over the same pixels. Whole items touched by it are then taken in whole.
Damage Changed(const std::vector<eng::DrawItem>& before, const std::vector<Extent>& before_at,
               const std::vector<eng::DrawItem>& after, const std::vector<Extent>& after_at,
               std::size_t from);

}  // namespace desktop
