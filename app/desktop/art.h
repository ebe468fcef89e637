// Pictures and text as textures: SVG art rasterized at the size it is drawn (so it stays crisp
// at any window size) and text laid out with a TrueType font. Missing art is logged once.
// Large pictures (backgrounds) may be rasterized on a worker thread: until they are ready they
// are not drawn, so the first frame is not held up by them.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <future>
#include <map>
#include <string>

namespace desktop {

class Art {
 public:
  Art(SDL_Renderer* renderer, std::string folder, const std::string& font_path,
      bool background_work);
  ~Art();
  Art(const Art&) = delete;
  Art& operator=(const Art&) = delete;

  // The picture `name` ("zombie1/walk" is <folder>/zombie1/walk.svg) rasterized at least at
  // width x height pixels; nullptr when it is missing or broken.
  SDL_Texture* Sprite(const std::string& name, int width, int height);
  // A line of text at `pixels` font height, white (tint it when drawing); its size in w and h.
  // With a wrap width it is broken into lines no wider, aligned 0 left, 1 centre, 2 right.
  SDL_Texture* Text(const std::string& text, int pixels, int& w, int& h, int wrap = 0,
                    int align = 1);
  // Forgets every texture, e.g. when the window changed size.
  void Clear();
  // Some picture is still being made: frames that would show it must be drawn again.
  bool Waiting() const { return !rasterizing_.empty(); }
  // Counts the times a picture already asked for changed (made again larger, arrived from the
  // worker, forgotten): items drawn before may look otherwise now.
  std::uint64_t Generation() const { return generation_; }

 private:
  struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  struct Label {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
  };
  SDL_Texture* Rasterize(const std::string& name, int width, int height);
  SDL_Texture* TakeFinished(const std::string& name);
  SDL_Texture* MakeTexture(const std::string& name, SDL_Surface* surface);
  TTF_Font* Font(int pixels);

  SDL_Renderer* renderer_;
  std::string folder_;
  std::string font_path_;
  std::map<std::string, Raster> sprites_;
  std::map<std::string, Label> labels_;
  std::map<int, TTF_Font*> fonts_;
  bool background_work_;
  std::uint64_t generation_ = 0;
  std::map<std::string, std::pair<std::future<SDL_Surface*>, SDL_Point>> rasterizing_;
};

}  // namespace desktop
