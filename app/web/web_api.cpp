// The C API the page's JavaScript drives the game through: start, run a frame, read what to
// draw, hand over fingers and the back key, take sound clips, and a few questions for tests.
#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/play_modes.h"
#include "common/sound_bank.h"
#include "core/shared_values.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/reference_screen.h"
#include "web/host.h"
#include "web/web_game.h"

namespace {

std::unique_ptr<web::WebGame> game;
eng::Vec2 screen{720, 1280};                            // the page's safe area, CSS pixels
std::string answer;                                     // the last text handed to the page
std::vector<std::pair<std::string, std::string>> kept;  // handed over before the start
app::Pcm clip;                                          // the last clip made

// Info and above go to the page's console.
void LogToPage() {
  eng::Log::AddSink([](eng::LogLevel level, std::string_view line) {
    if (level == eng::LogLevel::Debug) return;
    tt_host_log(static_cast<int>(level), line.data(), static_cast<int>(line.size()));
  });
}

}  // namespace

extern "C" {

// Starts the game; `mode` ("level" with `level`, "survival" or "timerush") empty for the menu,
// `video` empty for short breaks that play, `ad_count_time` below 0 for the default, `owns_save` 0
// when another tab has the save, `test_store` and `ad_cards` 1 to have them. Once only.
EMSCRIPTEN_KEEPALIVE void tt_start(const char* mode, int level, double seed, int autoplay,
                                   const char* video, int ad_count_time, int owns_save,
                                   int test_store, int ad_cards) {
  if (game) return;
  LogToPage();
  ResetSharedValues();
  const auto scene = app::SceneOfMode(mode);
  game =
      std::make_unique<web::WebGame>(web::StartSettings{.scene = scene ? std::string(*scene) : mode,
                                                        .level = level,
                                                        .seed = static_cast<std::uint64_t>(seed),
                                                        .autoplay = autoplay != 0,
                                                        .video = video,
                                                        .adCountTime = ad_count_time,
                                                        .ownsSave = owns_save != 0,
                                                        .testStore = test_store != 0,
                                                        .adCards = ad_cards != 0,
                                                        .screen = screen,
                                                        .kept = std::move(kept)});
  kept.clear();
}

// Why the level or mode asked for at the start did not start (the menu did), or "".
EMSCRIPTEN_KEEPALIVE const char* tt_why_not_started() {
  return game->whyNotStarted().c_str();
}

// Before tt_start: a kept run, uncompressed, as the page read it from the browser's database.
EMSCRIPTEN_KEEPALIVE void tt_kept_run(const char* name, const unsigned char* data, int length) {
  kept.emplace_back(name, std::string(reinterpret_cast<const char*>(data), length));
}

// Watches a run (uncompressed); why it cannot be (for the player), or "".
EMSCRIPTEN_KEEPALIVE const char* tt_watch(const unsigned char* data, int length) {
  answer = game->Watch({reinterpret_cast<const char*>(data), static_cast<std::size_t>(length)});
  return answer.c_str();
}

// "" while no run is watched, else "playing", "matches" or "does not match" once it has ended.
EMSCRIPTEN_KEEPALIVE const char* tt_watch_state() {
  answer = game->rounds().watchState();
  return answer.c_str();
}

// 1 while there is a run to share: the one watched, or the round's that has just ended and is
// kept, while its end dialog shows.
EMSCRIPTEN_KEEPALIVE int tt_shareable() {
  return game->rounds().shareable() ? 1 : 0;
}
// That run, uncompressed (tt_answer_size() bytes); nothing when there is none.
EMSCRIPTEN_KEEPALIVE const char* tt_shared_run() {
  const std::optional<app::RunRecording> run = game->rounds().Shareable();
  answer = run ? app::EncodeRun(*run) : std::string();
  return answer.data();
}
EMSCRIPTEN_KEEPALIVE int tt_answer_size() {
  return static_cast<int>(answer.size());
}

// Runs one frame; 1 when it should be drawn (it differs from the last one).
EMSCRIPTEN_KEEPALIVE int tt_frame(float real_delta) {
  return game->Frame(real_delta) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const float* tt_rows() {
  return game->drawn().rows();
}
EMSCRIPTEN_KEEPALIVE int tt_row_count() {
  return game->drawn().count();
}
// How to read the rows: the reference screen's size, the columns and the flags (JSON).
EMSCRIPTEN_KEEPALIVE const char* tt_draw_layout() {
  answer = web::DrawLayoutJson();
  return answer.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* tt_row_text(int row) {
  return game->drawn().text(row).c_str();
}
EMSCRIPTEN_KEEPALIVE const char* tt_sprite_name(int id) {
  return game->drawn().spriteName(id).c_str();
}

// The page's safe area is this large, in CSS pixels (before tt_start too): the shape of the
// canvas of the menu and of the rounds started from now on.
EMSCRIPTEN_KEEPALIVE void tt_screen(float width, float height) {
  screen = {width, height};
  if (game) game->SetScreen(screen);
}
// How high the canvas of the rows is (720 across), in its pixels.
EMSCRIPTEN_KEEPALIVE float tt_canvas_height() {
  return game->drawn().height();
}

// A finger went down (0), moved (1) or lifted (2) at a point of the canvas, in pixels from its
// top-left corner.
EMSCRIPTEN_KEEPALIVE void tt_finger(int phase, int finger, float x, float y) {
  game->Finger(phase, finger, {x, game->drawn().height() - y});
}

EMSCRIPTEN_KEEPALIVE void tt_back() {
  game->Back();
}

EMSCRIPTEN_KEEPALIVE void tt_visible(int visible) {
  game->SetVisible(visible != 0);
}

EMSCRIPTEN_KEEPALIVE void tt_save() {
  if (!game->rounds().watching()) game->prefs().Save();
}

// The sound bank, for the page's sound worker (no game needed): the clips' names, one a line,
// and the clip `name` as tt_clip_length() 16-bit mono samples at tt_clip_rate(), kept until the
// next call.
EMSCRIPTEN_KEEPALIVE const char* tt_clip_names() {
  answer.clear();
  for (std::string_view name : app::ClipNames()) answer.append(name).append("\n");
  return answer.c_str();
}
// The kind of sound `name` is, as the page mixes it: "music", "jingle" or "effect".
EMSCRIPTEN_KEEPALIVE const char* tt_clip_category(const char* name) {
  switch (app::CategoryOf(name)) {
    case app::Category::kMusic:
      return "music";
    case app::Category::kJingle:
      return "jingle";
    default:
      return "effect";
  }
}
EMSCRIPTEN_KEEPALIVE const std::int16_t* tt_clip(const char* name) {
  clip = app::Synthesize(name);
  return clip.samples.data();
}
EMSCRIPTEN_KEEPALIVE int tt_clip_length() {
  return static_cast<int>(clip.samples.size());
}
EMSCRIPTEN_KEEPALIVE int tt_clip_rate() {
  return clip.rate;
}

// For tests: where the live objects tagged `tag` are on the canvas, in pixels from its top-left
// corner, "x y" each, one a line.
EMSCRIPTEN_KEEPALIVE const char* tt_where(const char* tag) {
  answer.clear();
  const eng::Camera* camera = game->engine().MainCamera();
  if (!camera) return answer.c_str();
  for (const eng::GameObject* found : game->engine().FindAllWithTag(tag)) {
    const eng::Vec3 s = camera->WorldToScreenPoint(found->position());
    answer += std::to_string(s.x) + " " + std::to_string(game->drawn().height() - s.y) + "\n";
  }
  return answer.c_str();
}
// For tests: the names of the kept runs the game knows, one a line.
EMSCRIPTEN_KEEPALIVE const char* tt_kept_runs() {
  answer.clear();
  for (const app::KeptRun& run : game->keptRuns().runs()) answer += run.name + "\n";
  return answer.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* tt_scene() {
  answer = game->engine().activeSceneName();
  return answer.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* tt_summary() {
  answer = game->SummaryJson();
  return answer.c_str();
}

}  // extern "C"
