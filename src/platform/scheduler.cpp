/*
 * Holds timed routines and delayed named actions as entries in start order and moves them on in
 * two frame passes. Start and Invoke append entries, RunTimed and RunEndOfFrame step those whose
 * wait is over, and Sweep erases the finished and ownerless ones. Both passes go by index up to a
 * count taken first, because the code they run may append entries; Sweep must therefore stay
 * outside a pass.
 */
#include "platform/scheduler.h"

#include <algorithm>

#include "platform/component.h"

namespace eng {
namespace {
// Summed frame times carry rounding; a wait that is over by this little is over.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool Scheduler::OwnerAlive(const Entry& entry) {
  return ResolveObject(entry.owner) != nullptr;
}

void Scheduler::Start(Component& owner, Routine routine, const Time& time) {
  auto entry = std::make_unique<Entry>();
  entry->owner = IdOf(&owner);
  entry->component = &owner;
  entry->routine = std::move(routine);
  // Entries live on the heap, so this reference survives the vector growing when the first step
  // starts further routines.
  Entry& ref = *entry;
  entries_.push_back(std::move(entry));
  Step(ref, time);
}

void Scheduler::Invoke(Component& owner, std::string action, float delay, const Time& time) {
  auto entry = std::make_unique<Entry>();
  entry->owner = IdOf(&owner);
  entry->component = &owner;
  entry->action = std::move(action);
  entry->due = time.time() + delay;
  // RunTimed skips entries stamped with the current frame, so even a delay of 0 waits for a later
  // one.
  entry->frame = time.frameCount();
  entries_.push_back(std::move(entry));
}

void Scheduler::Step(Entry& entry, const Time& time) {
  if (!entry.routine.Resume()) {
    entry.finished = true;
    return;
  }
  Suspend(entry, time);
}

void Scheduler::Suspend(Entry& entry, const Time& time) {
  Wait wait = entry.routine.CurrentWait();
  entry.frame = time.frameCount();
  entry.epoch = epoch_;
  entry.due = time.time() + (wait.kind == WaitKind::Seconds ? wait.seconds : 0.0);
}

void Scheduler::RunTimed(const Time& time) {
  const std::size_t count = entries_.size();  // routines started meanwhile wait for a later frame
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.finished || !OwnerAlive(entry) || entry.frame >= time.frameCount()) continue;
    if (!entry.action.empty()) {
      if (time.time() + kTimeSlack < entry.due) continue;
      entry.finished = true;
      entry.component->CallAction(entry.action);
      continue;
    }
    WaitKind kind = entry.routine.CurrentWait().kind;
    // A routine that suspended without naming a wait goes on in the next frame.
    bool ready = kind == WaitKind::NextFrame || kind == WaitKind::None ||
                 (kind == WaitKind::Seconds && time.time() + kTimeSlack >= entry.due);
    if (ready) Step(entry, time);
  }
}

void Scheduler::RunEndOfFrame(const Time& time) {
  ++epoch_;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.finished || !entry.action.empty() || !OwnerAlive(entry)) continue;
    // When the pass becomes 5, a routine stamped 4 runs; if it waits for the end of frame again it
    // is stamped 5 and sits out until pass 6.
    if (entry.routine.CurrentWait().kind != WaitKind::EndOfFrame || entry.epoch >= epoch_) continue;
    Step(entry, time);
  }
}

void Scheduler::Sweep() {
  std::erase_if(entries_,
                [](const std::unique_ptr<Entry>& e) { return e->finished || !OwnerAlive(*e); });
}

}  // namespace eng
