#include "common/sound_bank.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "common/loudness.h"

namespace app {
namespace {

constexpr int kRate = 44100;
constexpr double kPi = std::numbers::pi;

// A clip while it is being mixed: one float a sample, any loudness. A measuring track holds no
// samples and only notes where its last sound ends; a looping track wraps what runs past its
// end round to its start, so that the loop has no seam.
struct Track {
  std::vector<float> samples;
  bool measuring = false;
  bool wraps = false;
  double end = 0;  // seconds: where the last sound added ends
};

int SampleCount(double seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}

// The pitch of MIDI note `note` in Hz (69 is A4, 440 Hz).
double Hz(int note) {
  return 440.0 * std::exp2((note - 69) / 12.0);
}

// xorshift32: tiny and the same on every platform, so noise comes out identical on every run.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}

  // A value in [low, high).
  double Range(double low, double high) {
    return low + (high - low) * static_cast<double>(Next() >> 8) / 16777216.0;
  }

  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

 private:
  std::uint32_t state_;
};

// FNV-1a of the clip's name: each clip gets noise of its own.
std::uint32_t SeedFor(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// Loudness over a sound's life: a smooth rise over `attack` seconds, a flat `hold`, then a fall
// that reaches exactly zero after `release` seconds. A `curve` above 1 makes the fall steep at
// first, like a struck object; below 1 the sound sustains and then fades quickly.
struct Envelope {
  double attack = 0.005;
  double hold = 0;
  double release = 0.2;
  double curve = 1;

  double Length() const { return attack + hold + release; }

  double At(double t) const {
    if (t < 0 || t >= Length()) return 0;
    if (t < attack) return 0.5 - 0.5 * std::cos(kPi * t / attack);
    if (t < attack + hold) return 1;
    const double fall = 1 - (t - attack - hold) / release;
    if (curve == 1) return fall;  // the same values as the power, found far sooner
    if (curve == 2) return fall * fall;
    return std::pow(fall, curve);
  }
};

enum class Wave { kSine, kTriangle, kSquare, kSaw, kNoise };
enum class Filter { kNone, kLowPass, kBandPass };
// How a filter's cutoff moves from `cutoff` to `cutoff_to`: steadily across the voice, or opening
// and closing with its envelope (a "wah", or a brass-like swell).
enum class Sweep { kOverLength, kWithEnvelope };

// PolyBLEP: rounds off the jump at phase 0 so square and saw waves do not alias harshly.
double Blep(double phase, double step) {
  if (phase < step) {
    double x = phase / step;
    return x + x - x * x - 1;
  }
  if (phase > 1 - step) {
    double x = (phase - 1) / step;
    return x * x + x + x + 1;
  }
  return 0;
}

// One sample of `wave` at `phase` (0..1) advancing `step` cycles a sample; squares have duty
// cycle `width` and no DC offset.
double Oscillate(Wave wave, double phase, double step, double width, Rng& rng) {
  switch (wave) {
    case Wave::kSine:
      return std::sin(2 * kPi * phase);
    case Wave::kTriangle:
      return 1 - 4 * std::abs(phase - 0.5);
    case Wave::kSquare: {
      double fall = phase - width + (phase < width ? 1 : 0);
      double level = (phase < width ? 1 : -1) + Blep(phase, step) - Blep(fall, step);
      return level - (2 * width - 1);
    }
    case Wave::kSaw:
      return 2 * phase - 1 - Blep(phase, step);
    case Wave::kNoise:
      return rng.Range(-1, 1);
  }
  return 0;
}

// A state-variable filter in trapezoidal form: it stays stable while its cutoff moves every
// sample. The band-pass output peaks at unity gain.
class Svf {
 public:
  double Run(double in, double cutoff, double q, Filter type) {
    if (cutoff != cutoff_) {  // a cutoff that holds still is not worked out again
      cutoff_ = cutoff;
      g_ = std::tan(kPi * std::min(cutoff, 0.45 * kRate) / kRate);
    }
    const double g = g_;
    double k = 1 / q;
    double a1 = 1 / (1 + g * (g + k));
    double a2 = g * a1;
    double a3 = g * a2;
    double v3 = in - low_state_;
    double band = a1 * band_state_ + a2 * v3;
    double low = low_state_ + a2 * band_state_ + a3 * v3;
    band_state_ = 2 * band - band_state_;
    low_state_ = 2 * low - low_state_;
    return type == Filter::kBandPass ? k * band : low;
  }

 private:
  double band_state_ = 0;
  double low_state_ = 0;
  double cutoff_ = -1;
  double g_ = 0;
};

// One sound event: a waveform whose pitch glides, through an optional moving filter, shaped by
// an envelope. Fields are in the order designated initializers must list them.
struct Voice {
  Wave wave = Wave::kSine;
  double freq = 440;   // Hz at the start (ignored by noise)
  double freq_to = 0;  // Hz reached after `glide` seconds; 0 keeps `freq`
  double glide = 0;    // 0 glides over the whole envelope
  double width = 0.5;  // duty cycle of a square
  double vibrato_hz = 0;
  double vibrato = 0;  // pitch wobble, as a fraction of the pitch
  double growl_hz = 0;
  double growl = 0;  // loudness wobble, 0..1
  Filter filter = Filter::kNone;
  double cutoff = 1000;  // Hz
  double cutoff_to = 0;  // Hz; 0 keeps `cutoff`
  Sweep sweep = Sweep::kOverLength;
  double q = 0.707;
  Envelope env;
  double gain = 1;
};

// A geometric slide from `from` to `to` (when not 0) as `x` goes from 0 to 1.
double Slide(double from, double to, double x) {
  return to > 0 ? from * std::pow(to / from, std::clamp(x, 0.0, 1.0)) : from;
}

// Mixes `voice` into `track` starting `at` seconds in; whatever runs past the end is dropped,
// or wrapped round on a looping track. Each voice draws its noise from a generator of its own,
// seeded from `rng`, so measuring a clip draws the same numbers as making it.
void Add(Track& track, double at, const Voice& voice, Rng& rng) {
  const double length = voice.env.Length();
  track.end = std::max(track.end, at + length);
  Rng noise(rng.Next());
  if (track.measuring) return;
  const int size = static_cast<int>(track.samples.size());
  const int first = SampleCount(at);
  int count = SampleCount(length);
  if (!track.wraps) count = std::min(count, size - first);
  const double glide = voice.glide > 0 ? voice.glide : length;
  // The pitch once the glide is over; a voice without wobbles skips their sines.
  const double landed = Slide(voice.freq, voice.freq_to, 1);
  double phase = 0;
  Svf svf;
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = voice.env.At(t);
    const double wobble =
        voice.vibrato == 0 ? 1 : 1 + voice.vibrato * std::sin(2 * kPi * voice.vibrato_hz * t);
    const double pitch = t >= glide ? landed : Slide(voice.freq, voice.freq_to, t / glide);
    const double step = pitch * wobble / kRate;
    double s = Oscillate(voice.wave, phase, step, voice.width, noise);
    phase += step;
    phase -= std::floor(phase);
    if (voice.filter != Filter::kNone) {
      const double x = voice.sweep == Sweep::kWithEnvelope ? env : t / length;
      s = svf.Run(s, Slide(voice.cutoff, voice.cutoff_to, x), voice.q, voice.filter);
    }
    const double growl =
        voice.growl == 0 ? 1
                         : 1 - voice.growl * (0.5 + 0.5 * std::sin(2 * kPi * voice.growl_hz * t));
    track.samples[(first + i) % size] += static_cast<float>(s * env * growl * voice.gain);
  }
}

struct Note {
  double at;      // seconds
  double length;  // seconds, release included
  int pitch;      // MIDI note
};

// Plays each note with `voice`'s sound, retuned to the note and its release fitted to the note.
void Play(Track& track, const std::vector<Note>& notes, Voice voice, Rng& rng) {
  for (const Note& note : notes) {
    voice.freq = Hz(note.pitch);
    voice.env.release = std::max(0.01, note.length - voice.env.attack - voice.env.hold);
    Add(track, note.at, voice, rng);
  }
}

// A low thump whose pitch falls from `from` to `to` Hz, the body of every hit.
void Thump(Track& track, double at, double from, double to, double seconds, double gain, Rng& rng) {
  Add(track, at,
      {.freq = from,
       .freq_to = to,
       .glide = seconds * 0.4,
       .env = {.attack = 0.002, .release = seconds, .curve = 3},
       .gain = gain},
      rng);
}

// A burst of filtered noise whose cutoff closes from `from` to `to` Hz (0 holds it at `from`).
void Burst(Track& track, double at, Filter filter, double from, double to, double q, double seconds,
           double gain, Rng& rng) {
  Add(track, at,
      {.wave = Wave::kNoise,
       .filter = filter,
       .cutoff = from,
       .cutoff_to = to,
       .q = q,
       .env = {.attack = 0.002, .release = seconds, .curve = 2},
       .gain = gain},
      rng);
}

// A bell-like ding: a sine with two quieter overtones that fade sooner.
void Ding(Track& track, double at, double hz, double seconds, double gain, Rng& rng) {
  const double overtones[][2] = {{1, 1}, {2, 0.35}, {3, 0.15}};
  for (const auto& [ratio, level] : overtones) {
    Add(track, at,
        {.freq = hz * ratio,
         .env = {.attack = 0.002, .release = seconds / ratio, .curve = 2.5},
         .gain = gain * level},
        rng);
  }
}

// --- Sound effects ---------------------------------------------------------------------------

// Smashes: a falling low thump, a noise burst closing down, a squelch just after, and a short
// pitch drop for the splat. Each one its own weight.
void Kill1(Track& t, Rng& rng) {
  Thump(t, 0, 120, 40, 0.32, 1, rng);
  Burst(t, 0, Filter::kBandPass, 2400, 300, 1.5, 0.22, 2, rng);
  Burst(t, 0.03, Filter::kLowPass, 1400, 180, 6, 0.25, 1.2, rng);
  Add(t, 0.005,
      {.wave = Wave::kTriangle,
       .freq = 600,
       .freq_to = 110,
       .glide = 0.07,
       .env = {.attack = 0.002, .release = 0.1, .curve = 2},
       .gain = 0.35},
      rng);
}

void Kill2(Track& t, Rng& rng) {
  Thump(t, 0, 150, 50, 0.27, 1, rng);
  Burst(t, 0, Filter::kBandPass, 4500, 700, 2.5, 0.15, 2, rng);
  Burst(t, 0.05, Filter::kLowPass, 2000, 250, 8, 0.2, 1, rng);
  Add(t, 0,
      {.wave = Wave::kTriangle,
       .freq = 800,
       .freq_to = 150,
       .glide = 0.05,
       .env = {.attack = 0.002, .release = 0.08, .curve = 2},
       .gain = 0.3},
      rng);
}

void Kill3(Track& t, Rng& rng) {
  Thump(t, 0, 95, 32, 0.38, 1, rng);
  Burst(t, 0, Filter::kLowPass, 1600, 120, 10, 0.3, 1, rng);
  Burst(t, 0, Filter::kBandPass, 3000, 900, 1.2, 0.1, 1.2, rng);
  Add(t, 0.02,
      {.freq = 320,
       .freq_to = 90,
       .vibrato_hz = 22,
       .vibrato = 0.15,
       .env = {.attack = 0.004, .release = 0.25, .curve = 2},
       .gain = 0.35},
      rng);
}

// The child was hit: a falling minor "wah-wah", the last note long and wobbling.
void Child(Track& t, Rng& rng) {
  const Voice wah{.wave = Wave::kSaw,
                  .filter = Filter::kLowPass,
                  .cutoff = 300,
                  .cutoff_to = 1800,
                  .sweep = Sweep::kWithEnvelope,
                  .q = 2.5,
                  .env = {.attack = 0.08, .curve = 1.5},
                  .gain = 0.8};
  Play(t, {{0, 0.25, 62}, {0.26, 0.25, 61}, {0.52, 0.25, 60}}, wah, rng);
  Voice last = wah;
  last.freq_to = Hz(58);
  last.vibrato_hz = 6;
  last.vibrato = 0.012;
  last.env = {.attack = 0.06, .hold = 0.14, .release = 0.26, .curve = 1.5};
  last.freq = Hz(59);
  Add(t, 0.78, last, rng);
}

// A brain picked up: two quick rising dings, a fifth apart.
void Pickup(Track& t, Rng& rng) {
  Ding(t, 0, Hz(88), 0.15, 0.7, rng);
  Ding(t, 0.08, Hz(95), 0.3, 0.8, rng);
}

// A zombie dog: a low growl, a raspy bark and a growling tail.
void Dog(Track& t, Rng& rng) {
  const Envelope growl_env{.attack = 0.04, .hold = 0.12, .release = 0.12};
  Add(t, 0,
      {.wave = Wave::kSaw,
       .freq = 100,
       .freq_to = 85,
       .growl_hz = 30,
       .growl = 0.6,
       .filter = Filter::kBandPass,
       .cutoff = 500,
       .q = 1.2,
       .env = growl_env,
       .gain = 1.6},
      rng);
  Add(t, 0,
      {.wave = Wave::kNoise,
       .growl_hz = 30,
       .growl = 0.6,
       .filter = Filter::kBandPass,
       .cutoff = 900,
       .q = 2,
       .env = growl_env,
       .gain = 1.5},
      rng);
  Add(t, 0.28,
      {.wave = Wave::kSaw,
       .freq = 420,
       .freq_to = 190,
       .glide = 0.15,
       .growl_hz = 45,
       .growl = 0.4,
       .filter = Filter::kLowPass,
       .cutoff = 400,
       .cutoff_to = 2200,
       .sweep = Sweep::kWithEnvelope,
       .q = 3,
       .env = {.attack = 0.01, .hold = 0.05, .release = 0.28, .curve = 2},
       .gain = 0.6},
      rng);
  Burst(t, 0.28, Filter::kBandPass, 1500, 600, 1.5, 0.2, 0.6, rng);
  Add(t, 0.55,
      {.wave = Wave::kSaw,
       .freq = 95,
       .freq_to = 75,
       .growl_hz = 26,
       .growl = 0.7,
       .filter = Filter::kBandPass,
       .cutoff = 450,
       .q = 1.2,
       .env = {.attack = 0.03, .hold = 0.05, .release = 0.16},
       .gain = 1.1},
      rng);
}

// A boss digging: an earthy rumble, three shovel scrapes and pebbles falling at random.
void Burrow(Track& t, Rng& rng) {
  Add(t, 0,
      {.wave = Wave::kNoise,
       .growl_hz = 9,
       .growl = 0.5,
       .filter = Filter::kLowPass,
       .cutoff = 220,
       .q = 1,
       .env = {.attack = 0.08, .hold = 0.2, .release = 0.3},
       .gain = 4},
      rng);
  Add(t, 0,
      {.freq = 50,
       .freq_to = 42,
       .env = {.attack = 0.1, .hold = 0.15, .release = 0.33},
       .gain = 0.2},
      rng);
  for (double at : {0.04, 0.22, 0.38})
    Burst(t, at, Filter::kBandPass, 1800, 600, 1.5, 0.12, 1, rng);
  for (int i = 0; i < 12; ++i) {
    const double at = rng.Range(0.02, 0.5);
    Burst(t, at, Filter::kLowPass, rng.Range(600, 1500), 0, 4, 0.03, 0.6, rng);
  }
}

// The huge boss dies: a long falling groan, then a heavy crash.
void HugeDeath(Track& t, Rng& rng) {
  for (auto [start, gain] : {std::pair{95.0, 0.8}, std::pair{96.5, 0.5}}) {
    Add(t, 0,
        {.wave = Wave::kSaw,
         .freq = start,
         .freq_to = start * 0.44,
         .glide = 0.85,
         .vibrato_hz = 5,
         .vibrato = 0.03,
         .growl_hz = 16,
         .growl = 0.35,
         .filter = Filter::kLowPass,
         .cutoff = 900,
         .cutoff_to = 180,
         .q = 3,
         .env = {.attack = 0.06, .hold = 0.3, .release = 0.6, .curve = 1.5},
         .gain = gain},
        rng);
  }
  Thump(t, 0.3, 80, 25, 0.65, 1, rng);
  Burst(t, 0.3, Filter::kLowPass, 3500, 150, 1, 0.6, 0.8, rng);
  Burst(t, 0.32, Filter::kBandPass, 2500, 800, 1, 0.3, 0.3, rng);
}

// A wave is coming: a tom roll, then a horn call in fifths over two big drum hits.
void WaveCue(Track& t, Rng& rng) {
  const double toms[][3] = {{0, 140, 70}, {0.16, 120, 60}, {0.32, 100, 50}};
  for (const auto& [at, from, to] : toms) {
    Thump(t, at, from, to, 0.3, 0.8, rng);
    Burst(t, at, Filter::kLowPass, 1200, 200, 1, 0.1, 0.3, rng);
  }
  for (double at : {0.5, 1.05}) {
    Thump(t, at, 90, 35, 0.6, 1, rng);
    Burst(t, at, Filter::kLowPass, 2500, 150, 1, 0.3, 0.4, rng);
  }
  const Voice horn{.wave = Wave::kSaw,
                   .vibrato_hz = 5,
                   .vibrato = 0.006,
                   .filter = Filter::kLowPass,
                   .cutoff = 250,
                   .cutoff_to = 2000,
                   .sweep = Sweep::kWithEnvelope,
                   .q = 1.2,
                   .env = {.attack = 0.06, .curve = 0.7},
                   .gain = 0.5};
  Play(t, {{0.5, 0.5, 62}, {1.05, 1.6, 69}}, horn, rng);
  Play(t, {{0.5, 0.5, 55}, {1.05, 1.6, 62}}, horn, rng);
}

// The child is in danger: a soft "uh-oh", a minor third down, said twice.
void ChildWarning(Track& t, Rng& rng) {
  const std::vector<Note> uh_oh{{0, 0.22, 76}, {0.26, 0.5, 73}, {0.9, 0.22, 76}, {1.16, 0.6, 73}};
  Play(t, uh_oh,
       {.wave = Wave::kTriangle,
        .vibrato_hz = 5,
        .vibrato = 0.005,
        .filter = Filter::kLowPass,
        .cutoff = 1800,
        .env = {.attack = 0.03, .curve = 1.5},
        .gain = 0.6},
       rng);
  Play(t, uh_oh, {.env = {.attack = 0.03, .curve = 1.5}, .gain = 0.4}, rng);
}

// A heart lost: a dull, low hit with a hollow knock in the middle, so that a small speaker
// that plays nothing low still says it.
void HeartLost(Track& t, Rng& rng) {
  Thump(t, 0, 90, 45, 0.45, 1, rng);
  Add(t, 0,
      {.wave = Wave::kTriangle,
       .freq = 180,
       .freq_to = 80,
       .glide = 0.1,
       .env = {.attack = 0.003, .release = 0.2, .curve = 2},
       .gain = 0.4},
      rng);
  Burst(t, 0, Filter::kLowPass, 500, 120, 1, 0.2, 0.5, rng);
  Add(t, 0,
      {.wave = Wave::kSaw,
       .freq = 90,
       .freq_to = 60,
       .filter = Filter::kLowPass,
       .cutoff = 300,
       .env = {.attack = 0.005, .release = 0.44, .curve = 1.5},
       .gain = 0.3},
      rng);
  Add(t, 0.004,
      {.wave = Wave::kTriangle,
       .freq = 520,
       .freq_to = 330,
       .glide = 0.12,
       .env = {.attack = 0.002, .release = 0.25, .curve = 2.5},
       .gain = 0.45},
      rng);
  Burst(t, 0, Filter::kBandPass, 700, 350, 2, 0.18, 0.9, rng);
}

// The lead and bass voices the jingles share.
constexpr Voice kJingleLead{.wave = Wave::kSquare,
                            .filter = Filter::kLowPass,
                            .cutoff = 2500,
                            .env = {.attack = 0.01, .curve = 1.3},
                            .gain = 0.5};
constexpr Voice kJingleBass{
    .wave = Wave::kTriangle, .env = {.attack = 0.01, .curve = 1.2}, .gain = 0.7};

// Game over: down the minor scale to a long, wavering A minor.
void GameOver(Track& t, Rng& rng) {
  Play(t, {{0, 0.3, 76}, {0.3, 0.3, 74}, {0.6, 0.3, 72}, {0.9, 0.3, 71}}, kJingleLead, rng);
  Voice held = kJingleLead;
  held.vibrato_hz = 5;
  held.vibrato = 0.008;
  held.env.curve = 1;
  Play(t, {{1.2, 0.78, 69}, {1.2, 0.78, 64}}, held, rng);
  Play(t, {{0, 0.6, 45}, {0.6, 0.3, 41}, {0.9, 0.3, 40}, {1.2, 0.78, 45}}, kJingleBass, rng);
}

// Level cleared: up a major arpeggio to a bright held chord and a sparkle.
void LevelClear(Track& t, Rng& rng) {
  Play(t, {{0, 0.15, 72}, {0.13, 0.15, 76}, {0.26, 0.15, 79}, {0.39, 0.15, 84}, {0.55, 0.14, 79}},
       kJingleLead, rng);
  Voice held = kJingleLead;
  held.vibrato_hz = 6;
  held.vibrato = 0.006;
  held.env.curve = 1;
  Play(t, {{0.7, 1.25, 84}, {0.7, 1.25, 79}, {0.7, 1.25, 76}}, held, rng);
  Play(t, {{0, 0.39, 48}, {0.39, 0.3, 43}, {0.7, 1.25, 48}}, kJingleBass, rng);
  Ding(t, 0.7, Hz(96), 0.5, 0.25, rng);
  Ding(t, 0.85, Hz(100), 0.5, 0.2, rng);
}

// A star earned: a high ding with quick tinkles rising above it.
void Star(Track& t, Rng& rng) {
  Ding(t, 0, Hz(96), 0.45, 0.8, rng);
  Ding(t, 0.05, Hz(100), 0.3, 0.5, rng);
  Ding(t, 0.1, Hz(103), 0.25, 0.4, rng);
  Ding(t, 0.15, Hz(108), 0.2, 0.3, rng);
}

// A button press: a short wooden tock, a bright tick on top, that rings just long enough to be
// heard among the effects.
void Click(Track& t, Rng& rng) {
  Add(t, 0,
      {.freq = 1250,
       .freq_to = 980,
       .glide = 0.02,
       .env = {.attack = 0.0008, .release = 0.09, .curve = 2.2}},
      rng);
  Add(t, 0,
      {.wave = Wave::kTriangle,
       .freq = 620,
       .freq_to = 560,
       .env = {.attack = 0.001, .release = 0.07, .curve = 2},
       .gain = 0.5},
      rng);
  Burst(t, 0, Filter::kBandPass, 4000, 0, 1.5, 0.012, 0.5, rng);
}

// A meat lure thrown down: a wet slap, a squelch sliding down, and a buzz of flies after.
void Meat(Track& t, Rng& rng) {
  Thump(t, 0, 140, 60, 0.18, 0.9, rng);
  Burst(t, 0, Filter::kLowPass, 2200, 300, 4, 0.16, 1.6, rng);
  Add(t, 0.02,
      {.wave = Wave::kTriangle,
       .freq = 520,
       .freq_to = 160,
       .glide = 0.18,
       .vibrato_hz = 28,
       .vibrato = 0.12,
       .filter = Filter::kLowPass,
       .cutoff = 1400,
       .env = {.attack = 0.005, .hold = 0.04, .release = 0.18, .curve = 1.5},
       .gain = 0.5},
      rng);
  for (auto [at, hz] : {std::pair{0.22, 230.0}, std::pair{0.3, 262.0}}) {
    Add(t, at,
        {.wave = Wave::kSaw,
         .freq = hz,
         .vibrato_hz = 9,
         .vibrato = 0.04,
         .growl_hz = 40,
         .growl = 0.5,
         .filter = Filter::kBandPass,
         .cutoff = 900,
         .q = 3,
         .env = {.attack = 0.06, .hold = 0.12, .release = 0.2, .curve = 1.2},
         .gain = 0.25},
        rng);
  }
}

// A lightning strike: a sharp crackle of sparks, a bright zap falling in pitch, and the rolling
// rumble of thunder under them.
void Lighting(Track& t, Rng& rng) {
  Burst(t, 0, Filter::kBandPass, 7000, 2500, 0.8, 0.12, 2, rng);
  for (int i = 0; i < 14; ++i) {
    const double at = rng.Range(0.0, 0.35);
    Burst(t, at, Filter::kBandPass, rng.Range(3000, 8000), 0, 2, 0.02, 1.2, rng);
  }
  Add(t, 0,
      {.wave = Wave::kSaw,
       .freq = 1800,
       .freq_to = 120,
       .glide = 0.25,
       .vibrato_hz = 60,
       .vibrato = 0.08,
       .filter = Filter::kLowPass,
       .cutoff = 6000,
       .cutoff_to = 800,
       .env = {.attack = 0.002, .release = 0.3, .curve = 2},
       .gain = 0.35},
      rng);
  Add(t, 0.08,
      {.wave = Wave::kNoise,
       .growl_hz = 7,
       .growl = 0.6,
       .filter = Filter::kLowPass,
       .cutoff = 400,
       .cutoff_to = 120,
       .q = 1.2,
       .env = {.attack = 0.05, .hold = 0.2, .release = 0.8, .curve = 1.5},
       .gain = 3.5},
      rng);
  Thump(t, 0.06, 70, 30, 0.8, 0.7, rng);
}

// A bomb: the crack of the blast, a deep boom and debris falling back.
void BombBlast(Track& t, Rng& rng) {
  Burst(t, 0, Filter::kLowPass, 9000, 600, 0.9, 0.25, 1.5, rng);
  Thump(t, 0, 110, 28, 0.9, 1.2, rng);
  Add(t, 0.01,
      {.wave = Wave::kNoise,
       .filter = Filter::kLowPass,
       .cutoff = 900,
       .cutoff_to = 90,
       .q = 1,
       .env = {.attack = 0.004, .hold = 0.08, .release = 1.0, .curve = 2},
       .gain = 3},
      rng);
  for (int i = 0; i < 10; ++i) {
    const double at = rng.Range(0.25, 0.95);
    Burst(t, at, Filter::kBandPass, rng.Range(900, 2600), 0, 3, 0.04, 0.5, rng);
  }
}

// --- Music -------------------------------------------------------------------------------------
// 32 bars in A minor at 105 beats a minute, 73 seconds before it repeats, in four sections of
// eight bars: A, the tiptoeing tune (Am | Am | Dm | E7 | Am | F | E7 | Am); A again over a busier
// beat with the tune doubled an octave up; B, a brighter middle in C major that climbs back to
// E7 (F | G | C | Am | Dm | G | E | E7); and A once more. Whatever rings past the end wraps round
// into the start, so the loop has no seam.

constexpr int kBeatSamples = 25200;  // 105 beats a minute, a whole number of samples
constexpr int kBarBeats = 4;
constexpr int kSectionBeats = 8 * kBarBeats;
constexpr int kMusicBeats = 4 * kSectionBeats;
constexpr double kMusicSeconds = static_cast<double>(kMusicBeats) * kBeatSamples / kRate;

double Beats(double beats) {
  return beats * kBeatSamples / kRate;
}

// The tune: start and length in eighth notes from the top of its section, then the note.
struct TuneStep {
  int at;
  int length;
  int pitch;
};

// A walking bass (one note a beat, each ringing into the next), two chord notes tapped on every
// offbeat (one pair a bar) and the tune.
struct Section {
  int bass[kSectionBeats];
  int chords[kSectionBeats / kBarBeats][2];
  std::vector<TuneStep> tune;
};

const Section kSectionA{
    {45, 48, 52, 48, 45, 40, 43, 44, 50, 53, 57, 53, 40, 44, 47, 50,
     45, 48, 52, 45, 41, 45, 48, 45, 40, 47, 44, 40, 45, 40, 45, 44},
    {{60, 64}, {60, 64}, {62, 65}, {56, 62}, {60, 64}, {60, 65}, {56, 62}, {60, 64}},
    {
        {0, 1, 76},  {2, 1, 72},  {4, 1, 69},  {5, 1, 71},  {6, 2, 72},                // Am
        {8, 1, 71},  {9, 1, 69},  {10, 1, 68}, {11, 1, 69}, {12, 3, 64},               // Am
        {16, 1, 65}, {18, 1, 69}, {20, 1, 74}, {22, 1, 77}, {23, 1, 76},               // Dm
        {24, 1, 74}, {25, 1, 72}, {26, 2, 71}, {28, 2, 68}, {30, 2, 64},               // E7
        {32, 1, 69}, {34, 1, 72}, {35, 1, 76}, {36, 2, 81}, {38, 1, 80}, {39, 1, 81},  // Am
        {40, 1, 77}, {42, 1, 76}, {44, 1, 72}, {46, 1, 69},                            // F
        {48, 1, 71}, {50, 1, 68}, {51, 1, 71}, {52, 1, 76}, {53, 1, 74}, {54, 1, 71},  // E7
        {55, 1, 68}, {56, 3, 69}, {60, 2, 64},                                         // Am
    }};

const Section kSectionB{
    {41, 45, 48, 45, 43, 47, 50, 47, 48, 52, 55, 52, 45, 48, 52, 48,
     50, 53, 57, 53, 43, 47, 50, 47, 40, 44, 47, 44, 40, 44, 47, 44},
    {{60, 65}, {59, 62}, {60, 64}, {60, 64}, {62, 65}, {59, 62}, {59, 64}, {56, 62}},
    {
        {0, 2, 72},  {2, 2, 69},  {4, 1, 72},  {5, 1, 74},  {6, 2, 77},   // F
        {8, 3, 74},  {11, 1, 71}, {12, 2, 67}, {14, 2, 71},               // G
        {16, 2, 72}, {18, 1, 76}, {19, 1, 79}, {20, 4, 76},               // C
        {24, 2, 72}, {26, 2, 69}, {28, 3, 76}, {31, 1, 74},               // Am
        {32, 2, 74}, {34, 1, 77}, {35, 1, 81}, {36, 2, 77}, {38, 2, 74},  // Dm
        {40, 2, 71}, {42, 1, 74}, {43, 1, 79}, {44, 4, 74},               // G
        {48, 2, 71}, {50, 2, 68}, {52, 2, 64}, {54, 2, 68},               // E
        {56, 2, 71}, {58, 2, 74}, {60, 3, 76}, {63, 1, 75},               // E7
    }};

// How a section is played: the tune doubled an octave up, hats on every eighth.
struct Arrangement {
  const Section* section;
  bool octave;
  bool busy;
};
const Arrangement kArrangement[] = {
    {&kSectionA, false, false},
    {&kSectionA, true, true},
    {&kSectionB, false, true},
    {&kSectionA, false, false},
};

void MusicBass(Track& t, int first, const Section& s, Rng& rng) {
  std::vector<Note> notes;
  notes.reserve(kSectionBeats);
  for (int beat = 0; beat < kSectionBeats; ++beat)
    notes.push_back({Beats(first + beat), Beats(1.1), s.bass[beat]});  // legato: no gaps
  Play(t, notes, {.wave = Wave::kTriangle, .env = {.attack = 0.004, .curve = 1.5}, .gain = 0.7},
       rng);
  Play(t, notes,
       {.wave = Wave::kSquare,
        .filter = Filter::kLowPass,
        .cutoff = 500,
        .q = 0.8,
        .env = {.attack = 0.004, .curve = 2},
        .gain = 0.25},
       rng);
}

void MusicChords(Track& t, int first, const Section& s, Rng& rng) {
  std::vector<Note> notes;
  for (int beat = 0; beat < kSectionBeats; ++beat) {
    for (int pitch : s.chords[beat / kBarBeats])
      notes.push_back({Beats(first + beat + 0.5), Beats(0.3), pitch});
  }
  Play(t, notes, {.wave = Wave::kTriangle, .env = {.attack = 0.003, .curve = 2}, .gain = 0.22},
       rng);
}

// The tune on a thin square, with a soft echo a dotted eighth behind.
void MusicTune(Track& t, int first, const Arrangement& a, Rng& rng) {
  std::vector<Note> notes;
  std::vector<Note> echo;
  std::vector<Note> high;
  for (const TuneStep& step : a.section->tune) {
    const double at = Beats(first + step.at * 0.5);
    const double length = Beats(step.length * 0.5 * 0.92);
    notes.push_back({at, length, step.pitch});
    echo.push_back({at + Beats(0.75), length, step.pitch});
    if (a.octave) high.push_back({at, length, step.pitch + 12});
  }
  Voice lead{.wave = Wave::kSquare,
             .width = 0.25,
             .vibrato_hz = 5.5,
             .vibrato = 0.004,
             .filter = Filter::kLowPass,
             .cutoff = 900,
             .cutoff_to = 3500,
             .sweep = Sweep::kWithEnvelope,
             .q = 1,
             .env = {.attack = 0.008, .curve = 1.2},
             .gain = 0.55};
  Play(t, notes, lead, rng);
  Play(t, echo, {.wave = Wave::kTriangle, .env = {.attack = 0.008, .curve = 1.5}, .gain = 0.2},
       rng);
  Play(t, high, {.wave = Wave::kTriangle, .env = {.attack = 0.01, .curve = 1.5}, .gain = 0.22},
       rng);
}

// A soft kick on 1 and 3, a bony knock on 2 and 4, a faint hat on every offbeat (on every eighth
// when the beat is busy).
void MusicDrums(Track& t, int first, bool busy, Rng& rng) {
  for (int beat = first; beat < first + kSectionBeats; ++beat) {
    const double at = Beats(beat);
    if (beat % 2 == 0) {
      Thump(t, at, 110, 45, 0.25, 0.4, rng);
    } else {
      Add(t, at,
          {.freq = 1000,
           .freq_to = 850,
           .glide = 0.02,
           .env = {.attack = 0.001, .release = 0.07, .curve = 3},
           .gain = 0.25},
          rng);
      Burst(t, at, Filter::kBandPass, 2500, 0, 4, 0.02, 0.1, rng);
    }
    Burst(t, at + Beats(0.5), Filter::kBandPass, 9000, 0, 1, 0.035, 0.12, rng);
    if (busy) Burst(t, at, Filter::kBandPass, 9000, 0, 1, 0.025, 0.06, rng);
  }
}

void Music(Track& t, Rng& rng) {
  int first = 0;
  for (const Arrangement& a : kArrangement) {
    MusicBass(t, first, *a.section, rng);
    MusicChords(t, first, *a.section, rng);
    MusicTune(t, first, a, rng);
    MusicDrums(t, first, a.busy, rng);
    first += kSectionBeats;
  }
}

// --- The bank ----------------------------------------------------------------------------------

// How to make one clip: what kind of sound it is and what to mix.
struct Recipe {
  std::string_view name;
  Category category;
  void (*mix)(Track&, Rng&);
};

constexpr Recipe kRecipes[] = {
    {"kill1", Category::kKill, Kill1},
    {"kill2", Category::kKill, Kill2},
    {"kill3", Category::kKill, Kill3},
    {"child", Category::kCue, Child},
    {"pickup", Category::kItem, Pickup},
    {"dog", Category::kMonster, Dog},
    {"burrow", Category::kMonster, Burrow},
    {"huge_death", Category::kMonster, HugeDeath},
    {"wave", Category::kCue, WaveCue},
    {"child_warning", Category::kMonster, ChildWarning},
    {"heart_lost", Category::kCue, HeartLost},
    {"game_over", Category::kJingle, GameOver},
    {"level_clear", Category::kJingle, LevelClear},
    {"star", Category::kJingle, Star},
    {"click", Category::kUi, Click},
    {"meat", Category::kItem, Meat},
    {"lighting", Category::kItem, Lighting},
    {"bomb", Category::kItem, BombBlast},
    {"music", Category::kMusic, Music},
};

// Every effect is levelled to the same loudest 400 ms, as far as its peaks allow; the music sits
// well under them.
constexpr double kEffectLufs = -18;
constexpr double kMusicLufs = -26;
constexpr double kCeilingDb = -1;      // true peak
constexpr double kRingSeconds = 0.02;  // after the last sound ends, for filters to ring out
constexpr double kLowCutHz = 40;       // nothing a speaker could play, only headroom lost

const Recipe* Find(std::string_view name) {
  for (const Recipe& recipe : kRecipes)
    if (recipe.name == name) return &recipe;
  return nullptr;
}

// The clip's length: the loop's for the music, else where its last sound has rung out.
double Seconds(const Recipe& recipe) {
  if (recipe.category == Category::kMusic) return kMusicSeconds;
  Track dry{.samples = {}, .measuring = true};
  Rng rng(SeedFor(recipe.name));
  recipe.mix(dry, rng);
  return dry.end + kRingSeconds;
}

// A second-order Butterworth high-pass at `hz`. A looping track is filtered once round first, so
// that its end leads into its start with no step.
void CutLows(Track& track, double hz) {
  const double k = std::tan(kPi * hz / kRate);
  const double norm = 1 / (1 + std::numbers::sqrt2 * k + k * k);
  const double b0 = norm, b1 = -2 * norm, b2 = norm;
  const double a1 = 2 * (k * k - 1) * norm, a2 = (1 - std::numbers::sqrt2 * k + k * k) * norm;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  const auto run = [&](float& sample, bool keep) {
    const double x = sample;
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    if (keep) sample = static_cast<float>(y);
  };
  if (track.wraps)
    for (float s : track.samples) run(s, false);
  for (float& s : track.samples) run(s, true);
}

// Fades the first and last 2 ms so that a one-shot neither starts nor ends with a click.
void FadeEdges(std::vector<float>& samples) {
  const int size = static_cast<int>(samples.size());
  const int fade = std::min(SampleCount(0.002), size / 2);
  for (int i = 0; i < fade; ++i) {
    const float gain = static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fade));
    samples[i] *= gain;
    samples[size - 1 - i] *= gain;
  }
}

// Turns a mix into a clip: the lows cut, the edges of a one-shot faded, the level brought to the
// loudness of its kind (never above the true-peak ceiling), rounded to 16 bits.
Pcm Finish(Track track, Category category) {
  CutLows(track, kLowCutHz);
  if (!track.wraps) FadeEdges(track.samples);
  const double target = category == Category::kMusic ? kMusicLufs : kEffectLufs;
  const double loudness = MomentaryMaxLufs(track.samples, kRate);
  // The true peak is found only where the ceiling might stand lower than the loudness asks.
  const auto ceiling = [&] {
    if (kCeilingDb - TruePeakBoundDb(track.samples) >= target - loudness) return target - loudness;
    return kCeilingDb - TruePeakDb(track.samples);
  };
  const double gain_db = std::isfinite(loudness) ? std::min(target - loudness, ceiling()) : 0;
  const double scale = std::pow(10.0, gain_db / 20) * 32767;
  Pcm pcm;
  pcm.samples.reserve(track.samples.size());
  for (float s : track.samples)
    pcm.samples.push_back(
        static_cast<std::int16_t>(std::clamp(std::lround(s * scale), -32767L, 32767L)));
  return pcm;
}

// Appends `value` as `bytes` little-endian bytes.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

float Pcm::seconds() const {
  if (rate <= 0 || channels <= 0) return 0;
  return static_cast<float>(samples.size()) / static_cast<float>(rate * channels);
}

Pcm Synthesize(std::string_view clip) {
  const Recipe* recipe = Find(clip);
  if (!recipe) return {};
  Track track{.samples = std::vector<float>(SampleCount(Seconds(*recipe)), 0.0f),
              .wraps = recipe->category == Category::kMusic};
  Rng rng(SeedFor(recipe->name));
  recipe->mix(track, rng);
  return Finish(std::move(track), recipe->category);
}

float ClipSeconds(std::string_view clip) {
  const Recipe* recipe = Find(clip);
  return recipe ? static_cast<float>(SampleCount(Seconds(*recipe))) / kRate : 0.0f;
}

Category CategoryOf(std::string_view clip) {
  const Recipe* recipe = Find(clip);
  return recipe ? recipe->category : Category::kNone;
}

std::string ToWav(const Pcm& pcm) {
  const auto data_bytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  const auto block = static_cast<std::uint32_t>(pcm.channels * 2);
  std::string wav = "RIFF";
  PutLittleEndian(wav, 36 + data_bytes, 4);
  wav += "WAVEfmt ";
  PutLittleEndian(wav, 16, 4);  // size of the format chunk
  PutLittleEndian(wav, 1, 2);   // integer PCM
  PutLittleEndian(wav, static_cast<std::uint32_t>(pcm.channels), 2);
  PutLittleEndian(wav, static_cast<std::uint32_t>(pcm.rate), 4);
  PutLittleEndian(wav, static_cast<std::uint32_t>(pcm.rate) * block, 4);  // bytes a second
  PutLittleEndian(wav, block, 2);
  PutLittleEndian(wav, 16, 2);  // bits a sample
  wav += "data";
  PutLittleEndian(wav, data_bytes, 4);
  for (std::int16_t s : pcm.samples) PutLittleEndian(wav, static_cast<std::uint16_t>(s), 2);
  return wav;
}

const std::vector<std::string_view>& ClipNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const Recipe& recipe : kRecipes) all.push_back(recipe.name);
    return all;
  }();
  return names;
}

}  // namespace app
