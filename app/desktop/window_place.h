// Where the game's window stood and how large it was when the player last closed it, kept in a
// small file of its own beside the save (never in the save itself).
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/file_access.h"

namespace desktop {

struct WindowPlace {
  SDL_Rect rect{};
  bool fullscreen = false;
};

// The place kept in `path`, when there is one and some display still shows enough of it.
std::optional<WindowPlace> LoadWindowPlace(eng::FileAccess& files, const std::string& path);
void SaveWindowPlace(eng::FileAccess& files, const std::string& path, const WindowPlace& place);

}  // namespace desktop
