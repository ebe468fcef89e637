#include "common/bleed.h"

#include <cmath>
#include <string_view>

#include "platform/reference_screen.h"

namespace app {
namespace {

constexpr float kWidth = eng::kReferenceScreen.x;
constexpr float kNear = 1;  // reference pixels

bool Near(float a, float b) {
  return std::fabs(a - b) <= kNear;
}

// Background art keeps its shape; other full-screen pictures are plain fills and may stretch.
bool IsBackground(std::string_view sprite) {
  return sprite.starts_with("BG/") || sprite == "menu/background";
}

}  // namespace

int BleedOf(const eng::DrawItem& item, float canvas_height) {
  if (item.space != eng::DrawItem::Space::Canvas || item.kind != eng::DrawItem::Kind::Sprite ||
      item.clipped || item.rotation != 0 || item.color.a <= 0)
    return 0;
  const bool full_width = Near(item.center.x, kWidth / 2) && item.size.x >= kWidth - kNear;
  if (!full_width) return 0;
  const float top = item.center.y + item.size.y / 2;  // y runs up the reference screen
  const float bottom = item.center.y - item.size.y / 2;
  if (top >= canvas_height - kNear && bottom <= kNear)
    return IsBackground(item.sprite.str()) ? kBleedCover : kBleedStretch;
  int flags = kBleedSides;
  if (Near(top, canvas_height)) flags |= kBleedUp;
  if (Near(bottom, 0)) flags |= kBleedDown;
  return flags;
}

}  // namespace app
