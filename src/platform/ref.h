// Generational handles: a Ref to a removed object (or to a component of one) reads as empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/debug_assert.h"

namespace eng {

class GameObject;
class Component;

// Identity of a scene object: its slot and the serial it was created with. Serials are unique
// for the whole run of the program, so an old identity never matches a newer object.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint64_t serial = 0;
  friend bool operator==(ObjectId, ObjectId) = default;
};

// The live object with this identity in the running engine, or nullptr.
GameObject* ResolveObject(ObjectId id);
ObjectId IdOf(const GameObject* object);
ObjectId IdOf(const Component* component);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? IdOf(target) : ObjectId{}), target_(target) {}
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const {
    GameObject* live = ResolveObject(id_);
    TT_ASSERT(!live || IdOf(target_) == id_, "a handle's target belongs to the object it names");
    return live ? target_ : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  ObjectId id() const { return id_; }
  friend bool operator==(const Ref& a, const Ref& b) {
    return a.id_ == b.id_ && a.target_ == b.target_;
  }

 private:
  ObjectId id_;
  T* target_ = nullptr;
};

using ObjectRef = Ref<GameObject>;

}  // namespace eng
