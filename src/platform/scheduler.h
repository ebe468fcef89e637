// Runs the timed routines and the named delayed actions of all components, in start order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ref.h"
#include "platform/routine.h"
#include "platform/time.h"

namespace eng {

class Scheduler {
 public:
  // Runs the first step of `routine` at once, then keeps it until it ends or `owner` goes.
  void Start(Component& owner, Routine routine, const Time& time);
  // Calls the named action of `owner` after `delay` scaled seconds (never in this frame).
  void Invoke(Component& owner, std::string action, float delay, const Time& time);

  // Frame step: routines waiting seconds or a frame, and due actions.
  void RunTimed(const Time& time);
  // Frame step: routines waiting for the end of the frame.
  void RunEndOfFrame(const Time& time);
  // Drops everything whose owner has been removed.
  void Sweep();

  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    ObjectId owner;
    Component* component = nullptr;
    Routine routine;          // empty for a named action
    std::string action;       // the named action, when this entry is one
    double due = 0;           // scaled time at which a seconds wait or an action is over
    std::int64_t frame = 0;   // frame in which it last suspended
    std::uint64_t epoch = 0;  // end-of-frame pass in which it last suspended
    bool finished = false;
  };

  void Suspend(Entry& entry, const Time& time);
  void Step(Entry& entry, const Time& time);
  static bool OwnerAlive(const Entry& entry);

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t epoch_ = 0;
};

}  // namespace eng
