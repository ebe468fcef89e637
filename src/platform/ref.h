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

namespace ref_detail {
// While set, a handle that is copied and names an object of a template's first copy (or a
// component of one) is turned to the same part of the pooled copy being made clean.
struct Remapping {
  bool (*remap)(const void* context, ObjectId& id, const void*& target);
  const void* context;
};
inline const Remapping* remapping = nullptr;
}  // namespace ref_detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? IdOf(target) : ObjectId{}), target_(target) {}
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
  Ref(const Ref& other) : id_(other.id_), target_(other.target_) { Follow(); }
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): two plain fields, safe onto themselves
  Ref& operator=(const Ref& other) {
    id_ = other.id_;
    target_ = other.target_;
    Follow();
    return *this;
  }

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
  void Follow() {
    if (ref_detail::remapping == nullptr || target_ == nullptr) [[likely]]
      return;
    const void* target = target_;
    if (ref_detail::remapping->remap(ref_detail::remapping->context, id_, target))
      target_ = static_cast<T*>(const_cast<void*>(target));
  }

  ObjectId id_;
  T* target_ = nullptr;
};

using ObjectRef = Ref<GameObject>;

}  // namespace eng
