// The base of every behaviour: the handlers the engine calls, routines and named actions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/routine.h"

namespace eng {

class Engine;
class GameObject;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active with all its parents.
  bool IsActiveAndEnabled() const;
  // Its before-the-first-frame call has run; until then it hears no physics events.
  bool started() const { return started_; }

  // Starts a timed routine owned by this component; its first step runs at once.
  void StartRoutine(Routine routine);
  // Runs the named action `delay` scaled seconds from now.
  void Invoke(std::string action, float delay);
  // Runs the named action now; false when this component has none of that name.
  bool CallAction(std::string_view action);

  // The engine calls these. Creation runs once, when the object is first active.
  virtual void OnCreate() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  // Before the first frame in which the component is active and enabled.
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  // Two solid bodies began to touch; both sides are told.
  virtual void OnCollisionBegin(GameObject& /*other*/) {}
  // A trigger area and another body began or stopped overlapping; both sides are told.
  virtual void OnTriggerEnter(GameObject& /*other*/) {}
  virtual void OnTriggerLeave(GameObject& /*other*/) {}
  virtual void OnRemoved() {}

 protected:
  // Makes `action` callable by name: from Invoke, animation events and scene buttons.
  void RegisterAction(std::string action, std::function<void()> call) {
    actions_.emplace_back(std::move(action), std::move(call));
  }

 private:
  friend class Engine;
  friend class GameObject;

  GameObject* owner_ = nullptr;
  std::uint64_t serial_ = 0;     // creation order across the engine
  std::size_t update_slot_ = 0;  // place in the engine's update list
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool live_ = false;  // OnEnabled has run and OnDisabled not since
  std::vector<std::pair<std::string, std::function<void()>>> actions_;
};

}  // namespace eng
