// Touch input. Front ends and replays feed finger events; each frame turns them into touches
// with phases. Screen positions are pixels from the bottom-left corner, y up.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Hears every finger event and back key the input takes, as it takes it, with the position it
// keeps (a recording of the round).
class InputTap {
 public:
  enum class Event { Down, Move, Up, Back };
  virtual ~InputTap() = default;
  virtual void Heard(Event event, int finger, Vec2 position) = 0;
};

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Positions are held within this many pixels of the screen's corner, far off any screen, so a
  // wild value (a broken replay, a driver glitch) reaches the world as a modest number. An event
  // at a position that is not a number is dropped (a lift happens where the finger last was).
  // Positions are kept to a sixteenth of a pixel, so a recording holds them exactly.
  static constexpr float kFarthest = 1e6f;
  static constexpr float kSteps = 16;

  // Raw events, in the order they happened.
  void FingerDown(int finger, Vec2 position);
  void FingerMove(int finger, Vec2 position);
  void FingerUp(int finger, Vec2 position);
  void PressBack();
  // The tap hears what follows; nullptr: nothing does.
  void SetTap(InputTap* tap) { tap_ = tap; }

  // The touches of this frame, in the order their fingers went down.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_[index]; }
  // The platform back key went down this frame, and nothing holds it.
  bool BackPressed() const { return back_pressed_; }
  // While something holds the back key (a full-screen card of an outside service, as a phone's
  // own screens would), the game does not see it. Each hold is given back once.
  void HoldBack(bool held) { back_holds_ += held ? 1 : -1; }

  // While off, only the first finger on the screen is seen.
  bool multiTouchEnabled() const { return multi_touch_; }
  void SetMultiTouchEnabled(bool enabled) { multi_touch_ = enabled; }

  // Frame step: each finger takes its next event (a press and a lift in one frame are seen in
  // two frames, so every touch begins and ends visibly).
  void BeginFrame();

 private:
  enum class EventKind { Down, Move, Up };
  struct Event {
    EventKind kind;
    Vec2 position;
  };
  struct Finger {
    int id;
    bool down = false;
    Vec2 position;
    std::deque<Event> pending;
  };

  static std::optional<Vec2> Held(Vec2 position);
  Finger* Find(int finger);
  Finger& FindOrAdd(int finger);
  bool Accepts(int finger) const;

  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  bool multi_touch_ = true;
  bool back_queued_ = false;
  bool back_pressed_ = false;
  int back_holds_ = 0;
  InputTap* tap_ = nullptr;
};

}  // namespace eng
