// The render list as plain numbers for the page: every item placed in pixels of the canvas (720
// across, 1280 or more high; y down), one row of kStride floats each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render_list.h"

namespace web {

// The columns of a row.
enum DrawColumn : int {
  kKind,    // 0 picture, 1 text
  kSprite,  // a picture's art id (SpriteName)
  kX,       // the box's centre
  kY,
  kBoxWidth,
  kBoxHeight,
  kRotation,  // degrees, clockwise on the screen
  kFlags,     // kFlipX | kWrap | kClipped | kShrink | bleed flags x kBleedShift
  kRed,
  kGreen,
  kBlue,
  kAlpha,
  kFontSize,
  kAlign,  // 0 left, 1 centre, 2 right
  kClipX,  // the mask's top-left corner and size
  kClipY,
  kClipWidth,
  kClipHeight,
  kStride
};
// The bleed flags (common/bleed.h) follow, each times kBleedShift.
enum DrawFlag : int { kFlipX = 1, kWrap = 2, kClipped = 4, kShrink = 8, kBleedShift = 16 };

// What the page needs to read the rows, as JSON: the reference screen's size ("width",
// "height"), the row's "stride", the "columns" by name and the bits of the flags column
// ("flags"), so that the page keeps no copy of them.
std::string DrawLayoutJson();

class DrawBuffer {
 public:
  // Takes this frame's items, on a canvas `height` high; false when they would look exactly like
  // the last ones taken. The items must stay as they are until the next call.
  bool Take(const std::vector<eng::DrawItem>& items, float height);

  const float* rows() const { return rows_.data(); }
  int count() const { return static_cast<int>(rows_.size() / kStride); }
  float height() const { return height_; }  // the canvas's, as last taken
  // The text of row `index`, empty for a picture.
  const std::string& text(int index) const;
  // The art name of a picture's id, for every id taken so far.
  const std::string& spriteName(int id) const;

 private:
  void Add(const eng::DrawItem& item, float height);

  std::vector<float> rows_;
  std::vector<float> last_rows_;
  float height_ = eng::kReferenceScreen.y;
  std::vector<const eng::DrawItem*> items_;
  std::vector<std::string> last_texts_;
  std::vector<std::string> sprite_names_;  // by id
};

}  // namespace web
