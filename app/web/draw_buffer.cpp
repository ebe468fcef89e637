#include "web/draw_buffer.h"

#include "common/bleed.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/reference_screen.h"

namespace web {
namespace {

constexpr float kScreenHeight = eng::kReferenceScreen.y;

}  // namespace

bool DrawBuffer::Take(const std::vector<eng::DrawItem>& items, const eng::Camera* camera) {
  rows_.swap(last_rows_);
  rows_.clear();
  items_.clear();
  for (const eng::DrawItem& item : items) Add(item, camera);
  bool same = rows_ == last_rows_ && items_.size() == last_texts_.size();
  for (std::size_t i = 0; same && i < items_.size(); ++i) same = items_[i]->text == last_texts_[i];
  if (same) return false;
  last_texts_.resize(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) last_texts_[i] = items_[i]->text;
  return true;
}

const std::string& DrawBuffer::text(int index) const {
  static const std::string kNone;
  if (index < 0 || index >= count()) return kNone;
  return items_[static_cast<std::size_t>(index)]->text;
}

const std::string& DrawBuffer::spriteName(int id) const {
  static const std::string kNone;
  if (id < 0 || id >= static_cast<int>(sprite_names_.size())) return kNone;
  return sprite_names_[static_cast<std::size_t>(id)];
}

// World items through the camera, canvas items as they are (the canvas is the reference
// screen); y turned to run down the screen.
void DrawBuffer::Add(const eng::DrawItem& item, const eng::Camera* camera) {
  eng::Vec2 center = item.center;
  eng::Vec2 size = item.size;
  if (item.space == eng::DrawItem::Space::World) {
    if (!camera) return;
    const eng::Vec3 s = camera->WorldToScreenPoint({item.center.x, item.center.y, 0});
    const float per_unit = camera->pixelsPerUnit();  // the device screen is the reference one
    center = {s.x, s.y};
    size = {item.size.x * per_unit, item.size.y * per_unit};
  }
  const std::uint32_t id = item.sprite.id();
  if (id >= sprite_names_.size()) sprite_names_.resize(id + 1);
  if (sprite_names_[id].empty()) sprite_names_[id] = item.sprite.str();
  const int flags = (item.flipX ? kFlipX : 0) | (item.wrap ? kWrap : 0) |
                    (item.clipped ? kClipped : 0) | (item.shrink ? kShrink : 0) |
                    app::BleedOf(item) * kBleedShift;
  const float row[kStride] = {
      item.kind == eng::DrawItem::Kind::Text ? 1.0f : 0.0f,
      static_cast<float>(id),
      center.x,
      kScreenHeight - center.y,
      size.x,
      size.y,
      -item.rotation,
      static_cast<float>(flags),
      item.color.r,
      item.color.g,
      item.color.b,
      item.color.a,
      item.fontSize,
      static_cast<float>(item.align),
      item.clipMin.x,
      kScreenHeight - item.clipMin.y - item.clipSize.y,
      item.clipSize.x,
      item.clipSize.y,
  };
  rows_.insert(rows_.end(), row, row + kStride);
  items_.push_back(&item);
}

}  // namespace web
