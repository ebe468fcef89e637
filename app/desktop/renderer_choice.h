// The renderer a window draws with: the graphics card where there is one, and SDL's own
// software renderer where OpenGL would itself be drawn in software (a machine without a
// graphics card), which costs far less CPU and memory there. TT_RENDERER=gpu or =software
// decides by hand.
#pragma once

#include <SDL.h>

#include <string>

namespace desktop {

struct Renderer {
  SDL_Renderer* renderer = nullptr;
  std::string why;  // which one was taken and why, for the log
};

Renderer CreateRenderer(SDL_Window* window);

}  // namespace desktop
