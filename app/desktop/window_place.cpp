/*
 * Saves the window's rectangle and full-screen flag as five integers and reads them back. A loaded
 * place is returned only if it is large enough and a present display shows enough of it; otherwise
 * the caller gets nothing and must choose a place itself.
 */
#include "desktop/window_place.h"

#include "platform/file_prefs.h"

namespace desktop {
namespace {

constexpr int kLeastWidth = 180;  // a window smaller than this was not meant
constexpr int kLeastHeight = 320;
constexpr int kLeastShown = 100;  // of a window on some display, each way

bool OnSomeDisplay(const SDL_Rect& r) {
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds, both;
    // The overlap must be large enough on one single display: a window at x 1850 on a display 1920
    // wide shows 70 pixels there, too few to count.
    if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && SDL_IntersectRect(&r, &bounds, &both) &&
        both.w >= kLeastShown && both.h >= kLeastShown)
      return true;
  }
  return false;
}

}  // namespace

std::optional<WindowPlace> LoadWindowPlace(eng::FileAccess& files, const std::string& path) {
  eng::FilePrefs kept(files, path);
  kept.Load();
  kept.SetReadOnly();
  // A missing file or one without a size counts as no place, while a missing x or y merely becomes
  // 0.
  if (!kept.HasKey("w") || !kept.HasKey("h")) return std::nullopt;
  WindowPlace place;
  place.rect = {kept.GetInt("x", 0), kept.GetInt("y", 0), kept.GetInt("w", 0), kept.GetInt("h", 0)};
  place.fullscreen = kept.GetInt("fullscreen", 0) == 1;
  if (place.rect.w < kLeastWidth || place.rect.h < kLeastHeight || !OnSomeDisplay(place.rect))
    return std::nullopt;
  return place;
}

void SaveWindowPlace(eng::FileAccess& files, const std::string& path, const WindowPlace& place) {
  eng::FilePrefs kept(files, path);
  kept.SetInt("x", place.rect.x);
  kept.SetInt("y", place.rect.y);
  kept.SetInt("w", place.rect.w);
  kept.SetInt("h", place.rect.h);
  kept.SetInt("fullscreen", place.fullscreen ? 1 : 0);
  kept.Save();
}

}  // namespace desktop
