#include "common/watch_controls.h"

#include <algorithm>
#include <array>

#include "platform/input.h"
#include "platform/reference_screen.h"

namespace app {
namespace {

constexpr float kWidth = eng::kReferenceScreen.x;
constexpr eng::Vec2 kButtonSize{156, 76};
constexpr float kButtonsY = 58;
constexpr float kProgressY = 122;
constexpr eng::Vec2 kProgressSize{660, 18};
constexpr float kFont = 30;
constexpr int kRingFrames = 24;  // a ring fades over this many of the run's frames
constexpr float kRingSize = 64;
constexpr float kRingGrowth = 40;
constexpr eng::Color kInk{1, 1, 1, 1};
constexpr eng::Color kWarning{1, 0.45f, 0.35f, 1};

enum Button { kPlay, kSpeed, kRestart, kClose, kButtons };
constexpr std::array<float, kButtons> kButtonX{102, 274, 446, 618};

eng::DrawItem Sprite(std::string_view art, eng::Vec2 center, eng::Vec2 size,
                     eng::Color color = {1, 1, 1, 1}) {
  eng::DrawItem item;
  item.space = eng::DrawItem::Space::Canvas;
  item.sprite = eng::SpriteName(art);
  item.center = center;
  item.size = size;
  item.color = color;
  return item;
}

eng::DrawItem Label(std::string text, eng::Vec2 center, eng::Vec2 size, eng::Color color = kInk) {
  eng::DrawItem item;
  item.kind = eng::DrawItem::Kind::Text;
  item.space = eng::DrawItem::Space::Canvas;
  item.text = std::move(text);
  item.center = center;
  item.size = size;
  item.color = color;
  item.fontSize = kFont;
  item.shrink = true;
  return item;
}

bool Inside(eng::Vec2 at, eng::Vec2 center, eng::Vec2 size) {
  return std::abs(at.x - center.x) <= size.x / 2 && std::abs(at.y - center.y) <= size.y / 2;
}

}  // namespace

int WatchControls::FramesNow() const {
  if (paused_ || ended_) return 0;
  return static_cast<int>(std::min<std::int64_t>(speed_, run_.frames - frame_));
}

void WatchControls::Played(std::int64_t frame) {
  frame_ = frame;
  const std::vector<RunEvent>& events = run_.events;
  for (; next_event_ < events.size() && events[next_event_].frame <= frame; ++next_event_) {
    const RunEvent& e = events[next_event_];
    if (e.kind != RunEvent::Kind::Down && e.kind != RunEvent::Kind::Move) continue;
    const eng::Vec2 at{static_cast<float>(e.x) / eng::Input::kSteps,
                       static_cast<float>(e.y) / eng::Input::kSteps};
    // A drag leaves a trail, not a ring at every step: a move far from the last ring only.
    if (e.kind == RunEvent::Kind::Move && !rings_.empty() &&
        std::abs(rings_.back().at.x - at.x) + std::abs(rings_.back().at.y - at.y) < kRingSize / 2)
      continue;
    rings_.push_back({at, e.frame});
  }
  std::erase_if(rings_, [&](const Ring& r) { return frame - r.frame >= kRingFrames; });
}

void WatchControls::Ended(std::string verdict) {
  ended_ = true;
  verdict_ = std::move(verdict);
}

WatchControls::Ask WatchControls::Press(eng::Vec2 at) {
  for (int b = 0; b < kButtons; ++b) {
    if (!Inside(at, {kButtonX[static_cast<std::size_t>(b)], kButtonsY}, kButtonSize)) continue;
    switch (b) {
      case kPlay:
        if (ended_) return Ask::Restart;
        paused_ = !paused_;
        return Ask::None;
      case kSpeed:
        speed_ = speed_ == 4 ? 1 : speed_ * 2;
        return Ask::None;
      case kRestart:
        return Ask::Restart;
      default:
        return Ask::Close;
    }
  }
  return Ask::None;
}

std::vector<eng::DrawItem> WatchControls::Items() const {
  std::vector<eng::DrawItem> items;
  for (const Ring& r : rings_) {
    const float age = static_cast<float>(frame_ - r.frame) / kRingFrames;
    const float size = kRingSize + kRingGrowth * age;
    items.push_back(Sprite("ui/touch_ring", r.at, {size, size}, {1, 1, 1, 1 - age}));
  }
  items.push_back(Sprite("ui/hud_strip", {kWidth / 2, kBarHeight / 2}, {kWidth, kBarHeight}));
  const float done =
      run_.frames > 0 ? static_cast<float>(frame_) / static_cast<float>(run_.frames) : 1;
  items.push_back(Sprite("ui/wave_bar_back", {kWidth / 2, kProgressY}, kProgressSize));
  const float fill = kProgressSize.x * std::clamp(done, 0.0f, 1.0f);
  if (fill >= 1)
    items.push_back(Sprite("ui/wave_bar_fill", {(kWidth - kProgressSize.x + fill) / 2, kProgressY},
                           {fill, kProgressSize.y}));
  const std::array<std::string, kButtons> captions{
      paused_ || ended_ ? "Play" : "Pause", std::to_string(speed_) + "x", "Restart", "Close"};
  for (int b = 0; b < kButtons; ++b) {
    const eng::Vec2 at{kButtonX[static_cast<std::size_t>(b)], kButtonsY};
    items.push_back(Sprite("ui/button_secondary", at, kButtonSize));
    items.push_back(Label(captions[static_cast<std::size_t>(b)], at + eng::Vec2{0, 2},
                          kButtonSize - eng::Vec2{24, 20}));
  }
  const std::string note = !verdict_.empty() ? verdict_ : ended_ ? "The end of the run" : "Replay";
  items.push_back(Label(note, {kWidth / 2, kBarHeight + 34}, {kWidth - 40, 48},
                        verdict_.empty() ? kInk : kWarning));
  return items;
}

}  // namespace app
