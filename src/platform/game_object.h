// A scene object: name, tag, active flag, parent and children, transform, components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace eng {

class Engine;
class ObjectPool;

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  ObjectId id() const { return id_; }
  Engine& engine() const { return *engine_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Every object has a tag; new ones carry "Untagged".
  const std::string& tag() const { return tag_; }
  void SetTag(std::string_view tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return active_self_; }
  // It has a rectangle: it is laid out on a canvas.
  bool laidOut() const { return laid_out_; }
  // Active itself and every parent active.
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  // Marked to go at the end of this frame (it still exists until then).
  bool removing() const { return removing_; }

  // Hierarchy. With keep_world the object stays where it is on screen.
  GameObject* parent() const { return parent_; }
  void SetParent(GameObject* parent, bool keep_world = true);
  std::size_t childCount() const { return children_.size(); }
  GameObject& Child(std::size_t index) const { return *children_[index]; }
  void SetAsLastSibling();
  void SetAsFirstSibling();  // drawn before (under) its siblings

  // Transform: local values, and world values derived through the parents.
  Vec3 localPosition() const { return local_position_; }
  void SetLocalPosition(Vec3 position);
  float localRotation() const { return local_rotation_; }  // degrees about z
  void SetLocalRotation(float degrees);
  Vec3 localScale() const { return local_scale_; }
  void SetLocalScale(Vec3 scale);
  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;
  void SetRotation(float degrees);
  Vec3 lossyScale() const;
  // World values at once, worked out when first asked after a change of this object or a
  // parent.
  struct World {
    Vec3 position;
    float rotation = 0;
    Vec3 scale;
    float cos = 1, sin = 0;  // of the rotation
  };
  const World& world() const;
  void Translate(Vec3 world_delta) { SetPosition(position() + world_delta); }
  void Rotate(float degrees) { SetLocalRotation(local_rotation_ + degrees); }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    // Only classes that handle the frame are called each frame.
    const bool has_frame = !std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>;
    added.copier_ = CopierOf<T>();
    Attach(std::move(component), ComponentTypeOf<T>(), has_frame);
    return added;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (c->Is<T>()) return static_cast<T*>(c.get());
    return nullptr;
  }
  // This object or its nearest ancestor that has one.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* found = o->GetComponent<T>()) return found;
    return nullptr;
  }
  // This object or the first descendant, depth first, that has one.
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* found = GetComponent<T>()) return found;
    for (auto* child : children_)
      if (auto* found = child->GetComponentInChildren<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Runs the named action on the first component that has it.
  bool SendAction(std::string_view action, const ActionArgs& args = {});
  // Whether one of its components has the named action.
  bool HasAction(std::string_view action) const;

 private:
  friend class Engine;
  friend class Physics;
  friend class ObjectPool;
  template <class T>
  static const ComponentCopier* CopierOf() {
    if constexpr (std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>) {
      static constexpr ComponentCopier copier{
          [](const Component& from) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(from));
          },
          [](Component& to, const Component& from) {
            static_cast<T&>(to) = static_cast<const T&>(from);
          }};
      return &copier;
    } else {
      return nullptr;
    }
  }
  GameObject(Engine& engine, ObjectId id, std::string name);
  void Attach(std::unique_ptr<Component> component, ComponentType type, bool has_frame);
  // Its world values and those of everything under it are out of date.
  void WorldChanged();

  // What every frame reads comes first, to share as few cache lines as it can: the hierarchy
  // and the components, the flags, the transform and its world values.
  Engine* engine_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_self_ = true;
  bool removing_ = false;
  mutable bool world_stale_ = true;  // when true, so is every descendant's
  bool keep_across_loads_ = false;
  bool laid_out_ = false;     // it has a rectangle: its place and scale lay out a canvas
  std::uint16_t shapes_ = 0;  // its colliders in the physics, which hear of its moves
  Vec3 local_position_;
  float local_rotation_ = 0;
  Vec3 local_scale_{1, 1, 1};
  mutable float trig_of_ = 0;  // the rotation world_.cos and world_.sin belong to
  mutable World world_;
  ObjectId id_;
  // A copy of a pooled template: the pool it goes back to (on its root), the build it belongs
  // to (the root's first serial in it) and its place among that build's objects.
  ObjectPool* pool_ = nullptr;
  std::uint64_t pool_build_ = 0;
  std::uint32_t pool_node_ = 0;
  std::vector<GameObject*> children_;
  std::string name_;
  std::string tag_ = "Untagged";
};

}  // namespace eng
