/*
 * Turns a RunRecording into bytes and back, and puts it into words. EncodeRun sends the header and
 * then the events through Writer, mostly as numbers of variable length; DecodeRun takes them in
 * the same order through Reader. Reader remembers its first fault, so the header can be read
 * straight through and checked afterwards. The two orders must stay alike, and a field added to
 * one needs a new format number and a condition on it in the other.
 */
#include "common/run_recording.h"

#include <cstring>

#include "core/scene_names.h"

namespace app {
namespace {

constexpr std::string_view kMagic = "TTRUN";
constexpr std::uint64_t kFirstFormat = 1;
// The index into this list is what gets written, so the order belongs to the format: moving a name
// would change the result of recordings already kept.
constexpr std::string_view kEnds[] = {"cleared", "lost", "timed out", "running"};
constexpr std::size_t kLongestKey = 64;
constexpr std::size_t kMostKeys = 4096;
constexpr std::int64_t kMostFrames = std::int64_t{60} * 60 * 60 * 24;  // a simulated day
constexpr int kMostLevel = 1000000;
constexpr int kMostScreen = 100000;
// A position beyond this (in sixteenths of a pixel) is far off any screen.
constexpr std::int64_t kFarthest = std::int64_t{16} * 1000000;

class Writer {
 public:
  void Bytes(std::string_view b) { out_ += b; }
  // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
  // 0x02. Small numbers thus take one byte.
  void Unsigned(std::uint64_t v) {
    for (; v >= 0x80; v >>= 7) out_ += static_cast<char>((v & 0x7f) | 0x80);
    out_ += static_cast<char>(v);
  }
  // Folds the sign into the lowest bit so that small negative numbers stay short too: 0, -1, 1, -2
  // become 0, 1, 2, 3. The shift left is done unsigned because it may push out the top bit.
  void Signed(std::int64_t v) {
    Unsigned((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
  }
  void Text(std::string_view t) {
    Unsigned(t.size());
    out_ += t;
  }
  std::string& out() { return out_; }

 private:
  std::string out_;
};

// Reads what Writer wrote; the first fault stops it and names itself.
class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  bool AtEnd() const { return at_ == in_.size(); }
  // Keeps the first reason only, since later faults may just follow from it.
  void Fail(std::string why) {
    if (ok()) error_ = std::move(why);
  }

  // at_ never passes the end, so the subtraction cannot wrap. The view returned points into the
  // input and is empty on failure, with at_ left where it was.
  std::string_view Bytes(std::size_t n) {
    if (in_.size() - at_ < n) {
      Fail("it ends too soon");
      return {};
    }
    const std::string_view b = in_.substr(at_, n);
    at_ += n;
    return b;
  }
  std::uint64_t Unsigned() {
    std::uint64_t v = 0;
    // Ten bytes at most, with shifts from 0 to 63, so a run of continuation bits cannot shift
    // beyond 64 bits.
    for (int shift = 0; shift < 64; shift += 7) {
      const std::string_view b = Bytes(1);
      if (b.empty()) return 0;
      const auto byte = static_cast<unsigned char>(b[0]);
      v |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
      if (!(byte & 0x80)) return v;
    }
    Fail("a number is too long");
    return 0;
  }
  // Undoes Writer::Signed: for an odd number the second part is all ones, so 3 gives 1 with every
  // bit flipped, which is -2.
  std::int64_t Signed() {
    const std::uint64_t u = Unsigned();
    return static_cast<std::int64_t>((u >> 1) ^ (~(u & 1) + 1));
  }
  // A whole number from `low` to `high`; `what` names it when it is not.
  std::int64_t Within(std::int64_t low, std::int64_t high, const char* what) {
    const std::int64_t v = Signed();
    if (v < low || v > high) Fail(std::string(what) + " is out of range");
    // After a fault, even an earlier one, this returns `low`, so callers may cast the result to an
    // enum or use it as an index without asking ok() first.
    return ok() ? v : low;
  }
  std::string Text(std::size_t longest, const char* what) {
    const std::uint64_t n = Unsigned();
    // Compared while still 64 bits wide, before the cast to size_t could cut a huge length down to
    // a small one.
    if (n > longest) {
      Fail(std::string(what) + " is too long");
      return {};
    }
    return std::string(Bytes(static_cast<std::size_t>(n)));
  }

 private:
  std::string_view in_;
  std::size_t at_ = 0;
  std::string error_;
};

void WriteHeader(Writer& w, const RunRecording& r) {
  w.Bytes(kMagic);
  w.Unsigned(RunRecording::kFormat);
  w.Signed(r.rulesVersion);
  // Eight bytes in every case, lowest first, whatever the machine's own byte order.
  for (int i = 0; i < 8; ++i) w.Bytes(std::string(1, static_cast<char>(r.dataHash >> (8 * i))));
  w.Signed(static_cast<int>(r.mode));
  w.Signed(r.level);
  w.Unsigned(r.seed);
  w.Signed(r.day);
  w.Signed(r.startMillis);
  w.Signed(r.remindMillis);
  w.Signed(static_cast<int>(r.services));
  w.Signed(r.adCountTime);
  w.Signed(r.screenWidth);
  w.Signed(r.screenHeight);
  w.Signed(r.lessMotion ? 1 : 0);
  w.Signed(r.restart ? 1 : 0);
  w.Unsigned(r.save.size());
  for (const auto& [key, value] : r.save) {
    w.Text(key);
    w.Signed(value);
  }
  // An end that is not in the list stops at the last index and is written as "running".
  std::size_t end = 0;
  while (end + 1 < std::size(kEnds) && kEnds[end] != r.end) ++end;
  w.Signed(static_cast<std::int64_t>(end));
  w.Signed(r.stars);
  w.Signed(r.score);
  w.Signed(r.frames);
}

// A finger event is its frame's step from the last event's, the kind and finger in one number,
// and the position.
void WriteEvents(Writer& w, const RunRecording& r) {
  w.Unsigned(r.events.size());
  std::int64_t frame = 0;
  for (const RunEvent& e : r.events) {
    // Events must already be in frame order, or the difference wraps to a huge number. Frames 5,
    // 5, 9 are written as 5, 0, 4.
    w.Unsigned(static_cast<std::uint64_t>(e.frame - frame));
    frame = e.frame;
    // The kind takes the low three bits and the finger those above: a Move (1) of finger 2 is 1 +
    // 16 = 17.
    w.Unsigned(static_cast<std::uint64_t>(e.kind) | static_cast<std::uint64_t>(e.finger) << 3);
    // Relies on Down, Move and Up being the first three kinds. Back and the focus kinds carry
    // nothing further.
    if (e.kind <= RunEvent::Kind::Up) {
      w.Signed(e.x);
      w.Signed(e.y);
    } else if (e.kind == RunEvent::Kind::VideoEnded) {
      w.Signed(e.value);
    }
  }
}

void ReadHeader(Reader& in, RunRecording& r) {
  if (in.Bytes(kMagic.size()) != kMagic) {
    in.Fail("it is not a recording of a round");
    return;
  }
  const std::uint64_t format = in.Unsigned();
  if (in.ok() && (format < kFirstFormat || format > RunRecording::kFormat)) {
    in.Fail("it is a recording of format " + std::to_string(format) + ", this game reads " +
            std::to_string(kFirstFormat) + " to " + std::to_string(RunRecording::kFormat));
    // Stops here, as the layout of an unknown format cannot be followed.
    return;
  }
  r.rulesVersion = static_cast<int>(in.Within(0, 1 << 30, "the rules version"));
  const std::string_view hash = in.Bytes(8);
  r.dataHash = 0;
  for (std::size_t i = 0; i < hash.size(); ++i)
    r.dataHash |= static_cast<std::uint64_t>(static_cast<unsigned char>(hash[i])) << (8 * i);
  r.mode = static_cast<RunRecording::Mode>(in.Within(0, 3, "the mode"));
  r.level = static_cast<int>(in.Within(0, kMostLevel, "the level"));
  r.seed = in.Unsigned();
  r.day = static_cast<int>(in.Within(0, kMostLevel, "the day"));
  r.startMillis = in.Signed();
  r.remindMillis = in.Signed();
  r.services = static_cast<RunRecording::Services>(in.Within(0, 3, "the outside services"));
  r.adCountTime = static_cast<int>(in.Within(-1, 1 << 30, "the interstitial interval"));
  r.screenWidth = static_cast<int>(in.Within(1, kMostScreen, "the screen width"));
  r.screenHeight = static_cast<int>(in.Within(1, kMostScreen, "the screen height"));
  // The format is tested first so that nothing is read for a field an older recording lacks;
  // otherwise the next field's byte would be taken for it.
  r.lessMotion = format >= 2 && in.Within(0, 1, "the wish for less motion") == 1;
  r.restart = format >= 3 && in.Within(0, 1, "the restart mark") == 1;
  const std::uint64_t keys = in.Unsigned();
  if (keys > kMostKeys) in.Fail("the save has too many values");
  // The loop ends at the first fault, so a false count neither runs on nor fills memory.
  for (std::uint64_t i = 0; in.ok() && i < keys; ++i) {
    std::string key = in.Text(kLongestKey, "a saved key");
    const auto value = static_cast<int>(in.Within(INT32_MIN, INT32_MAX, "a saved value"));
    r.save.emplace_back(std::move(key), value);
  }
  // Within gives 0 after a fault, so the index stays inside kEnds.
  r.end = std::string(kEnds[in.Within(0, std::size(kEnds) - 1, "the round's end")]);
  r.stars = static_cast<int>(in.Within(0, 3, "the stars"));
  r.score = static_cast<int>(in.Within(INT32_MIN, INT32_MAX, "the score"));
  r.frames = in.Within(1, kMostFrames, "the number of frames");
}

void ReadEvents(Reader& in, RunRecording& r) {
  const std::uint64_t count = in.Unsigned();
  // Every event takes at least two bytes, so a count beyond what is left is a lie.
  if (count > RunRecording::kLargest) in.Fail("it claims too many events");
  std::int64_t frame = 0;
  for (std::uint64_t i = 0; in.ok() && i < count; ++i) {
    RunEvent e;
    const std::uint64_t step = in.Unsigned();
    // Checked before it is added, which keeps the sum below twice r.frames and so far from
    // overflow.
    if (step > static_cast<std::uint64_t>(r.frames)) {
      in.Fail("an event lies past the last frame");
      break;
    }
    frame += static_cast<std::int64_t>(step);
    e.frame = frame;
    // A first step of 0 would put the event at frame 0 and is refused here; later on, 0 means the
    // same frame as the event before.
    if (frame < 1 || frame > r.frames) in.Fail("an event lies outside the round's frames");
    const std::uint64_t what = in.Unsigned();
    // Three bits can hold 7, which is no kind, so the value is checked as well as the finger.
    if ((what & 7) > static_cast<std::uint64_t>(RunEvent::Kind::VideoEnded) ||
        (what >> 3) >= RunEvent::kFingers)
      in.Fail("an event is of no known kind");
    e.kind = static_cast<RunEvent::Kind>(what & 7);
    e.finger = static_cast<int>(what >> 3);
    if (e.kind <= RunEvent::Kind::Up) {
      e.x = static_cast<std::int32_t>(in.Within(-kFarthest, kFarthest, "a touch's x"));
      e.y = static_cast<std::int32_t>(in.Within(-kFarthest, kFarthest, "a touch's y"));
    } else if (e.kind == RunEvent::Kind::VideoEnded) {
      e.value = static_cast<int>(in.Within(0, 2, "a video's result"));
    }
    if (in.ok()) r.events.push_back(e);
  }
}

}  // namespace

std::string_view ModeName(RunRecording::Mode mode) {
  switch (mode) {
    case RunRecording::Mode::Level:
      return "level";
    case RunRecording::Mode::Survival:
      return "survival";
    case RunRecording::Mode::TimeRush:
      return "timerush";
    case RunRecording::Mode::Daily:
      return "daily";
  }
  // Reached only by a value outside the enum.
  return "level";
}

std::string_view SceneOf(RunRecording::Mode mode) {
  switch (mode) {
    case RunRecording::Mode::Level:
      return scenes::kLevel;
    case RunRecording::Mode::Survival:
      return scenes::kSurvival;
    case RunRecording::Mode::TimeRush:
    case RunRecording::Mode::Daily:
      return scenes::kTimeMode;
  }
  return scenes::kLevel;
}

std::optional<RunRecording::Mode> RecordedModeOf(std::string_view scene) {
  if (scene == scenes::kLevel) return RunRecording::Mode::Level;
  if (scene == scenes::kSurvival) return RunRecording::Mode::Survival;
  // Daily rounds share this scene, so the scene alone cannot tell them apart and TimeRush is the
  // answer for both.
  if (scene == scenes::kTimeMode) return RunRecording::Mode::TimeRush;
  return std::nullopt;
}

std::string EncodeRun(const RunRecording& run) {
  Writer w;
  WriteHeader(w, run);
  WriteEvents(w, run);
  return std::move(w.out());
}

DecodedRun DecodeRun(std::string_view bytes) {
  DecodedRun decoded;
  if (bytes.size() > RunRecording::kLargest) {
    decoded.error = "it is larger than " + std::to_string(RunRecording::kLargest >> 20) + " MiB";
    return decoded;
  }
  Reader in(bytes);
  RunRecording run;
  ReadHeader(in, run);
  // The events are checked against r.frames, so they are read only after a sound header.
  if (in.ok()) ReadEvents(in, run);
  if (in.ok() && !in.AtEnd()) in.Fail("bytes are left over after its last event");
  if (!in.ok()) {
    decoded.error = in.error();
    return decoded;
  }
  // Handed over only when everything was read, so a refused recording leaves `run` empty and not
  // half filled.
  decoded.run = std::move(run);
  return decoded;
}

// Stars are told for levels alone, and a daily round shows its day number: "level 12, seed 7:
// cleared, 3 stars, score 900 (2400 frames)".
std::string RunSummaryText(const RunRecording& run) {
  std::string what = run.mode == RunRecording::Mode::Level ? "level " + std::to_string(run.level)
                                                           : std::string(ModeName(run.mode));
  if (run.mode == RunRecording::Mode::Daily) what += " " + std::to_string(run.day);
  std::string line = what + ", seed " + std::to_string(run.seed) + ": " + run.end;
  if (run.mode == RunRecording::Mode::Level) line += ", " + std::to_string(run.stars) + " stars";
  return line + ", score " + std::to_string(run.score) + " (" + std::to_string(run.frames) +
         " frames)";
}

}  // namespace app
