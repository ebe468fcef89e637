// The natural size of each picture: the width and height its SVG file declares, read once
// through the resources ("art/<name>.svg") and kept.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math.h"

namespace eng {

class Resources;

class PictureSizes {
 public:
  // Nothing (with one warning) when the picture is missing or declares no size.
  std::optional<Vec2> Of(Resources* resources, std::string_view sprite);

 private:
  std::map<std::string, std::optional<Vec2>, std::less<>> known_;
};

// The width and height of an SVG document's root element, in its own units.
std::optional<Vec2> SvgSize(std::string_view svg);

}  // namespace eng
