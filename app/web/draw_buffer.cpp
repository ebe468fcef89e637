/*
 * Flattens a render list into rows of floats and tells whether the picture changed. Take sets the
 * previous rows aside, rebuilds everything through Add, then compares rows, texts and height with
 * the last frame; the texts need their own comparison because the rows do not carry them. Row i
 * always belongs to items_[i], which text() relies on. DrawLayoutJson publishes the same enums
 * that Add writes by, so the page can find its way in the rows.
 */
#include "web/draw_buffer.h"

#include <utility>

#include "common/bleed.h"
#include "platform/game_object.h"

namespace web {
std::string DrawLayoutJson() {
  // A new column needs an entry here and a value at the same position in Add's row.
  const std::pair<const char*, int> columns[] = {{"kind", kKind},
                                                 {"sprite", kSprite},
                                                 {"x", kX},
                                                 {"y", kY},
                                                 {"boxWidth", kBoxWidth},
                                                 {"boxHeight", kBoxHeight},
                                                 {"rotation", kRotation},
                                                 {"flags", kFlags},
                                                 {"red", kRed},
                                                 {"green", kGreen},
                                                 {"blue", kBlue},
                                                 {"alpha", kAlpha},
                                                 {"fontSize", kFontSize},
                                                 {"align", kAlign},
                                                 {"clipX", kClipX},
                                                 {"clipY", kClipY},
                                                 {"clipWidth", kClipWidth},
                                                 {"clipHeight", kClipHeight}};
  const std::pair<const char*, int> flags[] = {
      {"flipX", kFlipX},
      {"wrap", kWrap},
      {"clipped", kClipped},
      {"shrink", kShrink},
      {"bleedCover", int{app::kBleedCover} * kBleedShift},
      {"bleedStretch", int{app::kBleedStretch} * kBleedShift},
      {"bleedUp", int{app::kBleedUp} * kBleedShift},
      {"bleedDown", int{app::kBleedDown} * kBleedShift},
      {"bleedSides", int{app::kBleedSides} * kBleedShift}};
  auto object = [](const auto& entries) {
    std::string text = "{";
    // The text is longer than the opening brace from the second entry on, so the first gets no
    // comma: {"flipX":1,"wrap":2 and so on.
    for (const auto& [name, value] : entries)
      text += (text.size() > 1 ? ",\"" : "\"") + std::string(name) + "\":" + std::to_string(value);
    return text + "}";
  };
  return "{\"width\":" + std::to_string(static_cast<int>(eng::kReferenceScreen.x)) +
         ",\"height\":" + std::to_string(static_cast<int>(eng::kReferenceScreen.y)) +
         ",\"stride\":" + std::to_string(kStride) + ",\"columns\":" + object(columns) +
         ",\"flags\":" + object(flags) + "}";
}

bool DrawBuffer::Take(const std::vector<eng::DrawItem>& items, float height) {
  // Swapping instead of copying lets both vectors keep their capacity from frame to frame.
  rows_.swap(last_rows_);
  rows_.clear();
  items_.clear();
  for (const eng::DrawItem& item : items) Add(item, height);
  // Must run before height_ is overwritten. The size test also keeps the text loop inside
  // last_texts_.
  bool same = rows_ == last_rows_ && items_.size() == last_texts_.size() && height == height_;
  height_ = height;
  for (std::size_t i = 0; same && i < items_.size(); ++i) same = items_[i]->text == last_texts_[i];
  if (same) return false;
  // Copies, not pointers: the items may change or go once the next call is made, and that call
  // still compares against these texts.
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

// An item as the list gives it, y turned to run down the canvas, `height` high.
void DrawBuffer::Add(const eng::DrawItem& item, float height) {
  const eng::Vec2 center = item.center;
  const eng::Vec2 size = item.size;
  const std::uint32_t id = item.sprite.id();
  // Ids index the names directly. Id 7 with three names known grows the list to 8, leaving 3 to 6
  // empty until they are seen.
  if (id >= sprite_names_.size()) sprite_names_.resize(id + 1);
  if (sprite_names_[id].empty()) sprite_names_[id] = item.sprite.str();
  // Flipped and clipped with a bleed value of 1 gives 1 + 4 + 16 = 21.
  const int flags = (item.flipX ? kFlipX : 0) | (item.wrap ? kWrap : 0) |
                    (item.clipped ? kClipped : 0) | (item.shrink ? kShrink : 0) |
                    app::BleedOf(item, height) * kBleedShift;
  // The values follow the order of DrawColumn. Turning y over also reverses the rotation, and the
  // mask's lower edge becomes its top: y 200 and height 300 on a 1280 canvas start at 780.
  const float row[kStride] = {
      item.kind == eng::DrawItem::Kind::Text ? 1.0f : 0.0f,
      static_cast<float>(id),
      center.x,
      height - center.y,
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
      height - item.clipMin.y - item.clipSize.y,
      item.clipSize.x,
      item.clipSize.y,
  };
  rows_.insert(rows_.end(), row, row + kStride);
  items_.push_back(&item);
}

}  // namespace web
