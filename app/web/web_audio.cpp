/*
 * Passes the engine's sound calls on to the page's host functions; voice numbers travel as
 * doubles, exact up to 2^53.
 */
#include "web/web_audio.h"

#include "web/host.h"

namespace web {

void WebAudio::Play(std::uint64_t voice, const eng::AudioClip& clip, bool loop) {
  tt_host_play(static_cast<double>(voice), clip.name.c_str(), loop ? 1 : 0);
}

void WebAudio::Stop(std::uint64_t voice, float fade) {
  tt_host_stop(static_cast<double>(voice), static_cast<double>(fade));
}

void WebAudio::SetPaused(bool paused) {
  tt_host_pause_sound(paused ? 1 : 0);
}

}  // namespace web
