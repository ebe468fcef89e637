/*
 * Finds the window areas to redraw by walking two item lists in step, collecting the extents of
 * unmatched items in a Damage. Damage keeps its rectangles disjoint, so Area() can simply add them
 * up.
 */
#include "desktop/damage.h"

#include <algorithm>

namespace desktop {
namespace {

constexpr std::size_t kLookAhead = 32;  // items of the last frame searched for a match

// Edges that merely meet do not overlap.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

}  // namespace

void Damage::Add(const SDL_Rect& rect) {
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_Rect grown = rect;
  // A union may reach rectangles the smaller one missed, so the search restarts after each merge.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
      if (!Overlap(rects_[i], grown)) continue;
      grown = Union(grown, rects_[i]);
      rects_[i] = rects_.back();
      rects_.pop_back();
      merged = true;
      break;
    }
  }
  rects_.push_back(grown);
}

bool Damage::Touches(const SDL_Rect& rect) const {
  return std::any_of(rects_.begin(), rects_.end(),
                     [&](const SDL_Rect& r) { return Overlap(r, rect); });
}

// True only if a single rectangle holds all of it.
bool Damage::Covers(const SDL_Rect& rect) const {
  return std::any_of(rects_.begin(), rects_.end(), [&](const SDL_Rect& r) {
    return r.x <= rect.x && r.y <= rect.y && rect.x + rect.w <= r.x + r.w &&
           rect.y + rect.h <= r.y + r.h;
  });
}

long Damage::Area() const {
  long area = 0;
  for (const SDL_Rect& r : rects_) area += static_cast<long>(r.w) * r.h;
  return area;
}

Damage Changed(const std::vector<eng::DrawItem>& before, const std::vector<Extent>& before_at,
               const std::vector<eng::DrawItem>& after, const std::vector<Extent>& after_at,
               std::size_t from) {
  Damage damage;
  std::size_t next = from;  // the first item of the last frame not yet matched or passed
  for (std::size_t i = from; i < after.size(); ++i) {
    const std::size_t end = std::min(before.size(), next + kLookAhead);
    std::size_t j = next;
    while (j < end && !(before[j] == after[i])) ++j;
    if (j == end) {
      damage.Add(after_at[i].rect);
      continue;
    }
    // Old items passed over are gone or moved. From A B C to A C D, matching C passes B, and D
    // finds no match, so B and D are damaged.
    for (; next < j; ++next) damage.Add(before_at[next].rect);
    next = j + 1;
  }
  for (; next < before.size(); ++next) damage.Add(before_at[next].rect);
  // Adding a whole item can touch another, so this repeats until a pass adds none; it ends because
  // an added item stays covered.
  for (bool grown = true; grown;) {
    grown = false;
    for (std::size_t i = from; i < after.size(); ++i) {
      const SDL_Rect& rect = after_at[i].rect;
      if (!after_at[i].whole || !damage.Touches(rect) || damage.Covers(rect)) continue;
      damage.Add(rect);
      grown = true;
    }
  }
  return damage;
}

}  // namespace desktop
