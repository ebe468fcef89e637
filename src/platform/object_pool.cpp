/*
 * Learns a template from its first copy and reuses removed copies by writing that record back over
 * them. Adopt learns from or marks a fresh copy; Keep checks one that comes back and parks it
 * until Settle makes it free; Take hands it out and MakeClean restores it. All of this rests on
 * one numbering: an object's place in making order is its index in nodes_, in a kept build and in
 * pool_node_.
 */
#include "platform/object_pool.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "platform/debug_assert.h"
#include "platform/game_object.h"

namespace eng {
namespace {

void Gather(GameObject& o, std::vector<GameObject*>& into) {
  into.push_back(&o);
  for (std::size_t i = 0; i < o.childCount(); ++i) Gather(o.Child(i), into);
}

// The tree under `root` in the order its objects were made.
std::vector<GameObject*> InMakingOrder(GameObject& root) {
  std::vector<GameObject*> tree;
  Gather(root, tree);
  std::sort(tree.begin(), tree.end(), [](const GameObject* a, const GameObject* b) {
    return a->id().serial < b->id().serial;
  });
  return tree;
}

}  // namespace

void ObjectPool::Adopt(GameObject& root, std::size_t objects, std::size_t components) {
  if (!learned_) return Learn(root, objects, components);
  if (!usable_) return;
  const std::vector<GameObject*> tree = InMakingOrder(root);
  if (tree.size() != nodes_.size()) return;  // kept only while whole, see Keep
  Mark(tree);
}

void ObjectPool::Learn(GameObject& root, std::size_t objects, std::size_t components) {
  // Set before the checks, so a template that fails one is not tried again and usable_ stays
  // false.
  learned_ = true;
  const std::vector<GameObject*> tree = InMakingOrder(root);
  if (tree.size() != objects || root.parent_ || root.keep_across_loads_) return;
  std::size_t parts = 0;
  for (const GameObject* o : tree) {
    parts += o->components_.size();
    for (const auto& c : o->components_)  // handles are turned by the component's address
      if (!c->copier_ || dynamic_cast<const void*>(c.get()) != c.get()) return;
  }
  if (parts != components) return;
  std::unordered_map<const GameObject*, std::uint32_t> place;
  for (std::uint32_t k = 0; k < tree.size(); ++k) place[tree[k]] = k;
  std::vector<std::tuple<std::uint64_t, std::uint32_t, std::uint32_t>> attached;
  nodes_.resize(tree.size());
  for (std::uint32_t k = 0; k < tree.size(); ++k) {
    const GameObject& o = *tree[k];
    Node& n = nodes_[k];
    n.name = o.name_;
    n.tag = o.tag_;
    n.active = o.active_self_;
    n.position = o.local_position_;
    n.rotation = o.local_rotation_;
    n.scale = o.local_scale_;
    n.parent = k == 0 ? -1 : static_cast<std::int32_t>(place[o.parent_]);
    n.original_id = o.id_;
    n.original = &o;
    for (const GameObject* child : o.children_) n.children.push_back(place[child]);
    for (std::uint32_t j = 0; j < o.components_.size(); ++j) {
      const Component& c = *o.components_[j];
      n.parts.push_back({c.copier_->clone(c), c.type_, c.enabled_, &c});
      attached.emplace_back(c.serial_, k, j);
    }
  }
  // Serials run across objects: components attached to object 0, then 1, then 0 again sort into
  // (0,0), (1,0), (0,1).
  std::sort(attached.begin(), attached.end());
  for (const auto& [serial, k, j] : attached) attach_order_.emplace_back(k, j);
  usable_ = true;
  Mark(tree);
}

// The root's serial marks the whole build, and only the root is pointed at the pool here.
void ObjectPool::Mark(const std::vector<GameObject*>& tree) {
  for (std::uint32_t k = 0; k < tree.size(); ++k) {
    tree[k]->pool_build_ = tree[0]->id_.serial;
    tree[k]->pool_node_ = k;
  }
  tree[0]->pool_ = this;
  ++out_;
}

bool ObjectPool::Keep(Build& build) {
  TT_ASSERT(out_ > 0, "a build kept was given out");
  // The build counts as back even when it is refused below.
  --out_;
  if (!usable_ || build.size() != nodes_.size() || free_.size() + settling_.size() >= kMostKept)
    return false;
  std::vector<bool> seen(nodes_.size());
  for (const auto& o : build) {
    const std::uint32_t k = o->pool_node_;
    // The sizes already agree, so with no index out of range or repeated, every node is present
    // exactly once.
    if (k >= nodes_.size() || seen[k]) return false;
    seen[k] = true;
    const std::vector<Part>& parts = nodes_[k].parts;
    if (o->components_.size() != parts.size()) return false;
    for (std::size_t j = 0; j < parts.size(); ++j)
      if (o->components_[j]->type_ != parts[j].type) return false;
  }
  Build placed(nodes_.size());
  // Objects are moved only after every check has passed, so a refused build is still whole for the
  // caller to free.
  for (auto& o : build) placed[o->pool_node_] = std::move(o);
  settling_.push_back(std::move(placed));
  return true;
}

void ObjectPool::Settle() {
  for (Build& build : settling_) free_.push_back(std::move(build));
  settling_.clear();
}

ObjectPool::Build ObjectPool::Take() {
  // Needs HasFree to be true: back() on an empty list is undefined.
  Build build = std::move(free_.back());
  free_.pop_back();
  ++out_;
  return build;
}

// The objects' new ids must be in place before this runs, since the root's serial is stamped on
// every object and Turn writes the ids into handles.
void ObjectPool::MakeClean(Build& build) const {
  const std::uint64_t serial = build[0]->id_.serial;
  for (std::uint32_t k = 0; k < build.size(); ++k) {
    GameObject& o = *build[k];
    const Node& n = nodes_[k];
    TT_ASSERT(o.shapes_ == 0, "a pooled object has no shapes in the physics");
    o.name_ = n.name;
    o.tag_ = n.tag;
    o.active_self_ = n.active;
    o.removing_ = false;
    o.world_stale_ = true;
    o.local_position_ = n.position;
    o.local_rotation_ = n.rotation;
    o.local_scale_ = n.scale;
    o.trig_of_ = 0;
    o.world_ = {};
    o.parent_ = n.parent < 0 ? nullptr : build[static_cast<std::size_t>(n.parent)].get();
    o.children_.clear();
    for (std::uint32_t child : n.children) o.children_.push_back(build[child].get());
    o.pool_ = k == 0 ? const_cast<ObjectPool*>(this) : nullptr;
    o.pool_build_ = serial;
    o.pool_node_ = k;
  }
  const Turning turning{this, &build};
  const ref_detail::Remapping remapping{&Turn, &turning};
  // Turn is in force just for the assigns below. The pointer leads to locals of this call, so it
  // is cleared before they go.
  ref_detail::remapping = &remapping;
  for (std::uint32_t k = 0; k < build.size(); ++k) {
    GameObject& o = *build[k];
    for (std::size_t j = 0; j < o.components_.size(); ++j) {
      Component& c = *o.components_[j];
      const Part& part = nodes_[k].parts[j];
      c.copier_->assign(c, *part.fields);
      c.enabled_ = part.enabled;
      c.created_ = c.started_ = c.start_queued_ = c.live_ = false;
      c.update_slot_ = Component::kNoSlot;
      c.draw_slot_ = 0;
    }
  }
  ref_detail::remapping = nullptr;
}

// A handle to a part of the first copy names the same part of the build being made clean.
bool ObjectPool::Turn(const void* context, ObjectId& id, const void*& target) {
  const Turning& turning = *static_cast<const Turning*>(context);
  const std::vector<Node>& nodes = turning.pool->nodes_;
  // The stored originals are compared, never followed, so the first copy need not be alive. A
  // handle to component 1 of node 3 becomes component 1 of build[3]; one that matches no part
  // returns false with id and target untouched.
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    if (nodes[k].original_id != id) continue;
    const GameObject& now = *(*turning.build)[k];
    if (target == nodes[k].original) {
      target = &now;
    } else {
      const std::vector<Part>& parts = nodes[k].parts;
      std::size_t j = 0;
      while (j < parts.size() && target != parts[j].original) ++j;
      if (j == parts.size()) return false;
      target = now.components_[j].get();
    }
    id = now.id_;
    return true;
  }
  return false;
}

}  // namespace eng
