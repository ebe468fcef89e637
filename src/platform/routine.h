// Timed routines: coroutines that wait scaled seconds, one frame, or the end of the frame.
// A component starts one with StartRoutine; it ends with its owner.
#pragma once

#include <exception>
#include <utility>

#include "platform/coroutine_compat.h"

namespace eng {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };

struct Wait {
  WaitKind kind = WaitKind::None;
  float seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = co::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  // Runs the routine to its next wait. Returns false once it has finished.
  bool Resume() {
    if (!handle_ || handle_.done()) return false;
    handle_.promise().wait = {};
    handle_.resume();
    return !handle_.done();
  }
  bool Done() const { return !handle_ || handle_.done(); }
  Wait CurrentWait() const { return handle_ ? handle_.promise().wait : Wait{}; }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitables: co_await WaitSeconds{1.5f}; co_await NextFrame{}; co_await EndOfFrame{};
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

inline WaitAwaiter WaitSeconds(float seconds) {
  return {{WaitKind::Seconds, seconds}};
}
inline WaitAwaiter NextFrame() {
  return {{WaitKind::NextFrame, 0}};
}
inline WaitAwaiter EndOfFrame() {
  return {{WaitKind::EndOfFrame, 0}};
}

}  // namespace eng
