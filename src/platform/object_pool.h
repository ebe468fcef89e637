// The removed copies of one pooled template, kept outside the scene (not updated, drawn, hit or
// hashed) and made clean again in place of a new build: every object as the recipe left it
// (name, tag, switch, place, parent and children in order) and every component's fields as
// the recipe set them, with the handles between its own parts turned to the copy's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/template.h"

namespace eng {

class GameObject;

class ObjectPool {
 public:
  using Build = std::vector<std::unique_ptr<GameObject>>;  // its objects in creation order

  explicit ObjectPool(Template source) : source_(std::move(source)) {}
  const Template& source() const { return source_; }

  // Takes in a copy just built by the recipe (before any creation call), which made `objects`
  // objects and `components` components. The first one teaches the pool the template; a recipe
  // that made anything outside its tree, or a component that cannot be copied, leaves the pool
  // unusable, and its copies are freed as any other.
  void Adopt(GameObject& root, std::size_t objects, std::size_t components);
  bool usable() const { return usable_; }
  // Builds given out (adopted or taken) and not yet back.
  std::size_t out() const { return out_; }

  // A build given out comes back, removed. Kept whole (every object it made, none added) it
  // waits until the frame ends, then can be taken; false when it is not whole or the pool is
  // full, and it is to be freed.
  bool Keep(Build& build);
  void Settle();
  bool HasFree() const { return !free_.empty(); }
  Build Take();

  // Makes a taken build as its recipe left it. Its objects hold their new identities; their
  // components are ready to be listed anew (switched off, never created or started).
  void MakeClean(Build& build) const;
  // The components of a build in the order the recipe attached them: object, then place.
  const std::vector<std::pair<std::uint32_t, std::uint32_t>>& attachOrder() const {
    return attach_order_;
  }

  static constexpr std::size_t kMostKept = 128;

 private:
  struct Part {
    std::unique_ptr<Component> fields;  // a copy as the recipe left it, in no object
    ComponentType type;
    bool enabled;
    const Component* original;  // in the first copy, to turn handles by
  };
  struct Node {
    std::string name;
    std::string tag;
    bool active;
    Vec3 position;
    float rotation;
    Vec3 scale;
    std::int32_t parent;                  // its place, or -1 for the root
    std::vector<std::uint32_t> children;  // in order
    std::vector<Part> parts;
    ObjectId original_id;  // of the first copy's object
    const GameObject* original;
  };
  struct Turning {
    const ObjectPool* pool;
    const Build* build;
  };
  void Learn(GameObject& root, std::size_t objects, std::size_t components);
  void Mark(const std::vector<GameObject*>& tree);
  static bool Turn(const void* context, ObjectId& id, const void*& target);

  Template source_;
  bool learned_ = false;
  bool usable_ = false;
  std::vector<Node> nodes_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> attach_order_;
  std::vector<Build> free_;
  std::vector<Build> settling_;  // kept this frame
  std::size_t out_ = 0;
};

}  // namespace eng
