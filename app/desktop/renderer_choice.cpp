#include "desktop/renderer_choice.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace desktop {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // glGetString(GL_RENDERER)

// The name the OpenGL driver in use gives for what draws.
std::string CurrentGlName() {
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// The OpenGL driver's own name for what draws, when the renderer is an OpenGL one.
std::string GlDriverName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
    return {};
  return CurrentGlName();
}

// Whether SDL would pick its OpenGL renderer first for an accelerated one.
bool OpenGlComesFirst() {
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return false;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED))
      continue;
    return std::strcmp(info.name, "opengl") == 0;
  }
  return false;
}

// What OpenGL draws with, asked of a bare context on a hidden window of its own: cheaper than
// building a whole renderer to drop it, and the player's window is not made again for OpenGL.
std::string ProbeGlName() {
  SDL_Window* probe = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!probe) return {};
  std::string name;
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    name = CurrentGlName();
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(probe);
  return name;
}

bool DrawnInSoftware(const std::string& gl_name) {
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (gl_name.find(soft) != std::string::npos) return true;
  return false;
}

SDL_Renderer* Software(SDL_Window* window) {
  // The window surface is then written directly, not copied through the graphics stack.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Renderer CreateRenderer(SDL_Window* window) {
  const char* asked = std::getenv("TT_RENDERER");
  const std::string_view wanted = asked ? asked : "";
  if (wanted == "software") return {Software(window), "software renderer (TT_RENDERER)"};
  if (wanted != "gpu" && OpenGlComesFirst()) {
    const std::string probed = ProbeGlName();
    if (DrawnInSoftware(probed))
      return {Software(window),
              "software renderer (OpenGL is drawn in software here: " + probed + ")"};
  }
  SDL_Renderer* gpu =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!gpu) return {Software(window), "software renderer (no accelerated one)"};
  const std::string gl_name = GlDriverName(gpu);
  if (wanted != "gpu" && DrawnInSoftware(gl_name)) {
    SDL_DestroyRenderer(gpu);
    return {Software(window),
            "software renderer (OpenGL is drawn in software here: " + gl_name + ")"};
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(gpu, &info);
  return {gpu, std::string("accelerated renderer ") + info.name +
                   (gl_name.empty() ? "" : " (" + gl_name + ")")};
}

}  // namespace desktop
