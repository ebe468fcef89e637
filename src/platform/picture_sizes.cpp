/*
 * Finds a picture's size by searching its SVG text for the root tag's width and height, without
 * parsing XML, and caches the answer by sprite name.
 */
#include "platform/picture_sizes.h"

#include <cstdlib>

#include "platform/log.h"
#include "platform/quoted.h"
#include "platform/resources.h"

namespace eng {
namespace {

// The number in `name="..."` inside `tag`, when it is a positive one.
std::optional<float> Attribute(std::string_view tag, std::string_view name) {
  // The leading space keeps `width` from matching the tail of `stroke-width`.
  const std::string key = " " + std::string(name) + "=\"";
  const std::size_t at = tag.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  // The copy gives strtof the terminating null a string_view lacks; parsing stops at the first
  // non-number, so `64px` yields 64.
  const std::string text(tag.substr(at + key.size(), 32));
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  if (end == text.c_str() || value <= 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Vec2> SvgSize(std::string_view svg) {
  const std::size_t open = svg.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t close = svg.find('>', open);
  // Without a closing `>`, npos as the length takes the rest of the text.
  const std::string_view tag =
      svg.substr(open, close == std::string_view::npos ? close : close - open);
  const std::optional<float> w = Attribute(tag, "width");
  const std::optional<float> h = Attribute(tag, "height");
  if (!w || !h) return std::nullopt;
  return Vec2{*w, *h};
}

std::optional<Vec2> PictureSizes::Of(Resources* resources, std::string_view sprite) {
  if (auto it = known_.find(sprite); it != known_.end()) return it->second;
  const std::optional<std::string> svg =
      resources ? resources->LoadText("art/" + std::string(sprite) + ".svg") : std::nullopt;
  std::optional<Vec2> size = svg ? SvgSize(*svg) : std::nullopt;
  if (!size) Log::Warning("art: no size known for the picture " + Quoted(sprite));
  // Failures are stored too, so a missing picture is neither loaded nor warned about again.
  known_.emplace(std::string(sprite), size);
  return size;
}

}  // namespace eng
