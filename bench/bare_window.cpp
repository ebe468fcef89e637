// A bare SDL window with the same renderer as the game (chosen the same way), clearing and
// presenting at 60 frames a second: the baseline the game's start-up time, CPU use and memory are
// measured against. With "textured" it also draws one blended full-window picture a frame, which
// shows what the renderer itself costs for drawing pictures (on a machine without a graphics card,
// a lot).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "desktop/renderer_choice.h"

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
  const bool textured = argc > 2 && std::string_view(argv[2]) == "textured";
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720,
                                        1280, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = desktop::CreateRenderer(window).renderer;
  if (!renderer) return 1;
  SDL_Texture* picture = nullptr;
  if (textured) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 90, 60, 200));
    picture = SDL_CreateTextureFromSurface(renderer, s);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
  }
  for (int frame = 1; frame <= frames; ++frame) {
    const auto frame_start = std::chrono::steady_clock::now();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 18, 22, 30, 255);
    SDL_RenderClear(renderer);
    if (picture) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    if (frame == 1) {
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
          std::chrono::steady_clock::now() - started);
      std::fprintf(stderr, "first frame shown after %lld ms\n", static_cast<long long>(ms.count()));
    }
    const auto spent = std::chrono::steady_clock::now() - frame_start;
    const auto budget = std::chrono::duration<double>(1.0 / 60);
    if (spent < budget)
      SDL_Delay(
          static_cast<Uint32>(std::chrono::duration<double, std::milli>(budget - spent).count()));
  }
  if (picture) SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
