// The engine's side of pooled templates: a kept copy joins the scene just as a new build would
// (slots, serials, the lists of components and their creation calls in the same order), so a
// run plays alike with or without the pool.
#include <algorithm>
#include <utility>

#include "platform/engine.h"

namespace eng {

GameObject& Engine::BuildPooled(const Template& source) {
  std::unique_ptr<ObjectPool>& pool = pools_[source.key()];
  if (!pool) pool = std::make_unique<ObjectPool>(source);
  if (pool->HasFree()) return Reissue(*pool);
  const std::size_t objects = live_objects_;
  const std::size_t components = components_.size();
  GameObject& root = source.Build(*this);
  pool->Adopt(root, live_objects_ - objects, components_.size() - components);
  return root;
}

GameObject& Engine::Reissue(ObjectPool& pool) {
  ObjectPool::Build build = pool.Take();
  std::vector<GameObject*> objects;
  objects.reserve(build.size());
  for (auto& o : build) {
    o->id_ = TakeSlot();
    objects.push_back(o.get());
  }
  pool.MakeClean(build);
  for (auto& o : build) {
    GameObject& object = *o;
    slots_[object.id_.index].object = std::move(o);
    ++live_objects_;
    tags_.Add(&object);
    render_list_.TreeChanged(object);
  }
  physics_.HierarchyChanged();
  for (const auto& [k, j] : pool.attachOrder()) {
    GameObject& object = *objects[k];
    Component& c = *object.components_[j];
    c.serial_ = next_component_serial_++;
    c.order_slot_ = components_.size();
    components_.push_back(&c);
    pending_create_.emplace_back(object.id(), &c);
  }
  return *objects.front();
}

void Engine::Withdraw(GameObject& root) {
  if (!Resolve(root.id())) return;
  ObjectPool& pool = *root.pool_;
  const std::uint64_t outer = std::exchange(withdrawing_, root.pool_build_);
  ObjectPool::Build outer_build = std::exchange(withdrawn_, {});
  RemoveTree(root);
  ObjectPool::Build build = std::exchange(withdrawn_, std::move(outer_build));
  withdrawing_ = outer;
  // Without its root (a handler removed the root again from inside) the build is not whole.
  const bool rooted =
      std::any_of(build.begin(), build.end(), [](const auto& o) { return o->pool_node_ == 0; });
  if (rooted && pool.Keep(build)) {
    settling_.push_back(&pool);
    return;
  }
  for (auto& o : build)
    if (o) graveyard_.push_back(std::move(o));
}

// Pools of templates nobody holds any more, with none of their copies out.
void Engine::DropUnusedPools() {
  if (!settling_.empty()) return;  // they settle at the end of the frame
  std::erase_if(pools_, [](const auto& entry) {
    return entry.second->source().alone() && entry.second->out() == 0;
  });
}

}  // namespace eng
