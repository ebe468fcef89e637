/*
 * Reads touch lines into a list sorted by frame and feeds them to the input one frame at a time. A
 * file is read whole, up to the size limit, then split into lines and words, and each field is
 * checked before its touch is kept. The first bad line stops the parse and sets `error`, while the
 * touches read before it stay in the list, so callers must look at `error` first.
 */
#include "common/replay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/input.h"

namespace app {
namespace {

// The carriage return is a blank so that files with Windows line ends parse the same.
constexpr std::string_view kBlanks = " \t\r";

bool ReadPhase(std::string_view word, ReplayTouch::Phase& out) {
  if (word == "down")
    out = ReplayTouch::Phase::Down;
  else if (word == "move")
    out = ReplayTouch::Phase::Move;
  else if (word == "up")
    out = ReplayTouch::Phase::Up;
  else
    return false;
  return true;
}

// Splits a line into its blank-separated words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (std::size_t at = line.find_first_not_of(kBlanks); at != std::string_view::npos;) {
    // With no blank left the search gives `npos`, which `min` turns into the end of the line; the
    // next search then finds nothing and the loop stops.
    const std::size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
    words.push_back(line.substr(at, end - at));
    at = line.find_first_not_of(kBlanks, end);
  }
  return words;
}

bool ReadInt(std::string_view word, std::int64_t& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  // The whole word must be used up, so "12x" is refused, as are "+5" and a number too large for 64
  // bits.
  return error == std::errc() && end == word.data() + word.size();
}

// strtof rather than from_chars, which the browser toolchain's library lacks for floats.
bool ReadCoordinate(std::string_view word, float& out) {
  // A view has no terminating zero, which `strtof` needs, hence the copy. `strtof` also accepts
  // "nan" and "inf", which the finite test below turns away.
  const std::string text(word);
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(out) &&
         std::abs(out) <= Replay::kFarthest;
}

std::string Farthest() {
  return std::to_string(static_cast<int>(Replay::kFarthest));
}

// One touch line; nothing when it is not one, with `why` naming the field that is wrong.
std::optional<ReplayTouch> ReadTouch(const std::vector<std::string_view>& words, std::string& why) {
  ReplayTouch t;
  // Read at 64 bits and range-checked before it is narrowed to `int`, so a huge number cannot wrap
  // into a valid finger.
  std::int64_t finger = -1;
  if (words.size() != 5) {
    why = "a touch is five fields, 'frame finger phase x y', not " + std::to_string(words.size());
  } else if (!ReadInt(words[0], t.frame) || t.frame < 1) {
    why = "the frame must be a whole number from 1 on";
  } else if (!ReadInt(words[1], finger) || finger < 0 || finger >= Replay::kFingers) {
    why = "the finger must be a whole number from 0 to " + std::to_string(Replay::kFingers - 1);
  } else if (!ReadPhase(words[2], t.phase)) {
    why = "the phase must be down, move or up";
  } else if (!ReadCoordinate(words[3], t.x)) {
    why = "x must be a number of pixels within " + Farthest() + " of the screen";
  } else if (!ReadCoordinate(words[4], t.y)) {
    why = "y must be a number of pixels within " + Farthest() + " of the screen";
  } else {
    t.finger = static_cast<int>(finger);
    return t;
  }
  return std::nullopt;
}

}  // namespace

Replay ParseReplay(std::string_view text) {
  Replay replay;
  int number = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    // Steps over the newline. At the end of the text this passes its size and ends the loop, so a
    // final newline adds no empty line.
    at = end + 1;
    ++number;
    const std::vector<std::string_view> words = Words(line);
    // Skipped lines have already been counted, so the number in an error matches what an editor
    // shows. A '#' after leading blanks also starts a comment.
    if (words.empty() || words[0].starts_with('#')) continue;
    std::string why;
    const std::optional<ReplayTouch> touch = ReadTouch(words, why);
    if (!touch) {
      replay.error = "line " + std::to_string(number) + ": " + Quoted(line) + " (" + why + ")";
      return replay;
    }
    replay.touches.push_back(*touch);
  }
  // `Feed` searches by frame and needs this order. The sort is stable so that a down and an up in
  // the same frame keep their order in the file.
  std::stable_sort(replay.touches.begin(), replay.touches.end(),
                   [](const ReplayTouch& a, const ReplayTouch& b) { return a.frame < b.frame; });
  return replay;
}

Replay ReadReplayFile(const std::string& path) {
  Replay refused;
  // Opened without waiting, so a FIFO that no program writes does not hold the game up; then
  // read as usual, a pipe giving what its writer writes until it closes.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // A failed open also gives -1 here, so one test covers both failures, and the descriptor is
  // closed only if there is one.
  const int flags = fd < 0 ? -1 : fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
    if (fd >= 0) close(fd);
    refused.error = "cannot read it";
    return refused;
  }
  // Read at most one byte past the limit: a pipe or a growing file is measured by what it gives.
  std::string text;
  char buffer[65536];
  ssize_t got = 0;
  // Stops at the end of the file, on an error, or once the text is past the limit, which it can
  // exceed by up to one buffer. A file of exactly 16 MiB is still accepted.
  while (text.size() <= Replay::kLargestFile && (got = read(fd, buffer, sizeof buffer)) != 0) {
    if (got < 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  // A path that opens but cannot be read, such as a directory on Linux, ends up here.
  if (got < 0) {
    refused.error = "cannot read it";
  } else if (text.size() > Replay::kLargestFile) {
    refused.error = "it is larger than " + std::to_string(Replay::kLargestFile >> 20) + " MiB";
  } else {
    return ParseReplay(text);
  }
  return refused;
}

// Keeps no position between calls: each one searches for its frame, and a frame without touches
// does nothing.
void Replay::Feed(std::int64_t frame, eng::Input& input, float screen_height) const {
  const auto first =
      std::lower_bound(touches.begin(), touches.end(), frame,
                       [](const ReplayTouch& t, std::int64_t f) { return t.frame < f; });
  for (auto t = first; t != touches.end() && t->frame == frame; ++t) {
    // The file counts y from the top and the input from the bottom: on a screen 1280 high, y 100
    // becomes 1180.
    const eng::Vec2 at{t->x, screen_height - t->y};
    switch (t->phase) {
      case ReplayTouch::Phase::Down:
        input.FingerDown(t->finger, at);
        break;
      case ReplayTouch::Phase::Move:
        input.FingerMove(t->finger, at);
        break;
      case ReplayTouch::Phase::Up:
        input.FingerUp(t->finger, at);
        break;
    }
  }
}

}  // namespace app
