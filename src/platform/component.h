// The base of every behaviour: the handlers the engine calls, routines and named actions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component_type.h"
#include "platform/routine.h"

namespace eng {

class Engine;
class GameObject;

// What a call by name may carry: an object and a number (a button passes them to its action).
struct ActionArgs {
  GameObject* object = nullptr;
  int number = 0;
};

// How a class's components are copied: a fresh one like another, or one made like another in
// place. Null for a class whose fields cannot be copied.
struct ComponentCopier {
  std::unique_ptr<Component> (*clone)(const Component&);
  void (*assign)(Component&, const Component&);
};

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  // The class the component was made as.
  ComponentType type() const { return type_; }
  // Whether it is a T (or of a class derived from T).
  template <class T>
  bool Is() const {
    if constexpr (std::is_same_v<T, Component>) {
      return true;
    } else {
      if (type_ == ComponentTypeOf<T>()) return true;
      if constexpr (std::is_final_v<T>) return false;
      return component_type_detail::IsKind(
          type_, ComponentTypeOf<T>(), *this,
          [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
  }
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
  bool CallAction(std::string_view action, const ActionArgs& args = {});
  // Whether it has an action of that name (every action is registered as it is made).
  bool HasAction(std::string_view action) const;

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
  // A copy takes only the fields of the derived classes: the engine's records of a component
  // (its object, places, flags, actions) are never copied. The engine copies components only to
  // make a pooled one clean again.
  Component(const Component&) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing
  Component& operator=(const Component&) { return *this; }

  // Makes `action` callable by name: from Invoke, animation events and scene buttons.
  void RegisterAction(std::string action, std::function<void()> call) {
    actions_.emplace_back(std::move(action),
                          [call = std::move(call)](const ActionArgs&) { call(); });
  }
  // An action that takes what its caller passes.
  void RegisterAction(std::string action, std::function<void(const ActionArgs&)> call) {
    actions_.emplace_back(std::move(action), std::move(call));
  }

 private:
  friend class Engine;
  friend class GameObject;
  friend class RenderList;
  friend class ButtonInput;
  friend class ObjectPool;

  // What the frame reads of every component comes first, beside the table of its class.
  GameObject* owner_ = nullptr;
  ComponentType type_ = 0;
  bool has_frame_ = false;  // its class handles OnFrame
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool start_queued_ = false;
  bool live_ = false;           // OnEnabled has run and OnDisabled not since
  std::uint64_t serial_ = 0;    // creation order across the engine
  std::size_t order_slot_ = 0;  // place in the engine's list of every component
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  std::size_t update_slot_ = kNoSlot;  // place in the engine's per-frame list, while in it
  std::size_t draw_slot_ = 0;          // place in the render list's sources, while it draws
  const ComponentCopier* copier_ = nullptr;
  std::vector<std::pair<std::string, std::function<void(const ActionArgs&)>>> actions_;
};

}  // namespace eng
