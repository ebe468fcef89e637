/*
 * Runs the frame and owns the life of objects and components. Objects sit in slots and are reached
 * by handles of index and serial, which stop resolving on removal, while the memory stays until
 * the end of a frame. Wake brings a component through creation, switching on and the queue for its
 * first-frame call; Deactivate and RemoveTree lead it back out. Handlers may create, switch or
 * remove objects at almost any point, so the code sets its flags before calling them and resolves
 * the handle again afterwards.
 */
#include "platform/engine.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/debug_assert.h"
#include "platform/log.h"
#include "platform/quoted.h"

namespace eng {
namespace {

Engine* current_engine = nullptr;
std::uint64_t next_object_serial = 1;  // unique for the whole run, across engines

}  // namespace

GameObject* ResolveObject(ObjectId id) {
  return current_engine ? current_engine->Resolve(id) : nullptr;
}

ObjectId IdOf(const GameObject* object) {
  return object->id();
}
ObjectId IdOf(const Component* component) {
  return component->gameObject().id();
}

Engine::Engine(EngineServices services)
    : services_(services),
      own_prefs_(services.prefs ? nullptr : std::make_unique<MemoryPrefs>()),
      own_audio_(services.audio ? nullptr : std::make_unique<RecordingAudio>()),
      own_device_(services.device ? nullptr : std::make_unique<HeadlessDevice>()),
      prefs_(services.prefs ? services.prefs : own_prefs_.get()),
      device_(services.device ? services.device : own_device_.get()),
      ads_(services.ads ? services.ads : &no_ads_),
      remote_config_(services.remoteConfig ? services.remoteConfig : &no_remote_config_),
      host_(services.host ? services.host : &no_host_),
      store_(services.store ? services.store : &no_store_),
      resources_(services.resources),
      random_(services.seed),
      audio_(services.audio ? *services.audio : *own_audio_) {
  if (current_engine) Log::Error("a second engine was started while one is running");
  current_engine = this;
}

Engine::~Engine() {
  in_frame_ = false;
  // From here RemoveNow takes pooled copies down like other objects instead of handing them back
  // to a pool.
  closing_ = true;
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].object && !slots_[i].object->parent()) RemoveNow(*slots_[i].object);
  scheduler_.Sweep();
  graveyard_.clear();
  pools_.clear();
  // If a later engine has taken over as the current one, it stays so.
  if (current_engine == this) current_engine = nullptr;
}

Engine* Engine::Current() {
  return current_engine;
}

GameObject* Engine::Resolve(ObjectId id) const {
  if (id.serial == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  // A slot is used again under a new serial: after object {3, 17} is gone, slot 3 may hold {3,
  // 42}, and the old handle gives null.
  if (slot.serial != id.serial) return nullptr;
  TT_ASSERT(slot.object && slot.object->id() == id, "a live slot holds the object of its serial");
  return slot.object.get();
}

// ---- the frame ----

void Engine::RunFrame(float real_delta) {
  TT_ASSERT(!in_frame_, "a frame runs only between frames, never from inside one");
  in_frame_ = true;
  EnterPhase(FramePhase::Input);
  time_.BeginFrame(real_delta);
  input_.BeginFrame();
  buttons_.Dispatch(*this);
  drags_.Dispatch(*this);
  EnterPhase(FramePhase::Updates);
  RunStarts();
  RunUpdates();
  EnterPhase(FramePhase::Routines);
  scheduler_.RunTimed(time_);
  RunStarts();  // objects made during the frame start before their first physics events
  EnterPhase(FramePhase::Physics);
  physics_.Step(time_.deltaTime());
  EnterPhase(FramePhase::Drawing);
  if (drawing_) render_list_.Build(*this);
  EnterPhase(FramePhase::EndOfFrame);
  scheduler_.RunEndOfFrame(time_);
  EndFrame();
  EnterPhase(FramePhase::Between);
  in_frame_ = false;
}

// The phases of a frame come in their order, each once; a handler that ran a frame of its own
// would start them again in the middle.
void Engine::EnterPhase(FramePhase next) {
  // Between closes the ring after EndOfFrame; any other phase must be one above the last, as
  // Routines (3) after Updates (2).
  TT_ASSERT(next == FramePhase::Between ? phase_ == FramePhase::EndOfFrame
                                        : static_cast<int>(next) == static_cast<int>(phase_) + 1,
            "the phases of a frame come in their order");
  phase_ = next;
}

// A component still switched off leaves the queue; switching it on queues it again.
void Engine::RunStarts() {
  starting_.swap(pending_start_);  // both keep their storage from frame to frame
  // Components queued by the calls below land in pending_start_, so the list being walked does not
  // change; they wait for the next RunStarts.
  for (auto& [id, c] : starting_) {
    // The handle comes first: once the object is gone, c may point to freed memory and must not be
    // read.
    if (!Resolve(id) || c->started_) continue;
    c->start_queued_ = false;
    if (!c->live_) continue;
    c->started_ = true;
    c->OnFirstFrame();
  }
  starting_.clear();
}

// Over many objects the frame waits on memory: each handler's component is asked for a few
// steps ahead (a gap asks for nothing that could fault). Entries may join while the list is
// walked: those behind the one being called wait for the next frame.
void Engine::RunUpdates() {
  constexpr std::size_t kAhead = 4;
  // Walked by index because JoinUpdates may grow the list and move its storage. The position is a
  // member so that JoinUpdates can correct it.
  for (update_at_ = 0; update_at_ < updates_.size(); ++update_at_) {
    if (update_at_ + kAhead < updates_.size())
      __builtin_prefetch(updates_[update_at_ + kAhead].component);
    Component* c = updates_[update_at_].component;
    // Without the started_ check, a component made by an earlier handler of this walk would get
    // OnFrame before OnFirstFrame.
    if (c && c->started_ && c->live_) c->OnFrame();
  }
  update_at_ = Component::kNoSlot;
}

void Engine::JoinUpdates(Component& c) {
  if (!c.has_frame_ || c.update_slot_ != Component::kNoSlot) return;
  // A new component has the highest serial so far and goes to the end without a search.
  if (updates_.empty() || updates_.back().serial < c.serial_) {
    c.update_slot_ = updates_.size();
    updates_.push_back({c.serial_, &c});
    return;
  }
  // The last serial is not below c's here, so the search finds an entry and never returns end().
  auto at =
      std::lower_bound(updates_.begin(), updates_.end(), c.serial_,
                       [](const Update& u, std::uint64_t serial) { return u.serial < serial; });
  const auto slot = static_cast<std::size_t>(at - updates_.begin());
  c.update_slot_ = slot;
  if (at->serial == c.serial_) {  // its own gap
    at->component = &c;
    --removed_updates_;
    return;
  }
  updates_.insert(at, {c.serial_, &c});
  // The insert moved the later entries up by one, and each component must know its new place.
  for (std::size_t i = slot + 1; i < updates_.size(); ++i)
    if (Component* later = updates_[i].component) later->update_slot_ = i;
  // Keeps the walk on the entry being called: with entry 5 running, an insert at 2 moves it to 6,
  // and without this step it would be called a second time.
  if (update_at_ != Component::kNoSlot && slot <= update_at_) ++update_at_;
}

void Engine::LeaveUpdates(Component& c) {
  if (c.update_slot_ == Component::kNoSlot) return;
  // Only the pointer is cleared. The serial stays to keep the list sorted, and no entry moves
  // under a running walk.
  updates_[c.update_slot_].component = nullptr;
  c.update_slot_ = Component::kNoSlot;
  ++removed_updates_;
}

void Engine::EndFrame() {
  // Delayed removals wait in a heap, soonest first; equal times keep the order asked.
  while (!delayed_.empty() && time_.time() + 1e-6 >= delayed_.front().due) {
    // Moves the soonest entry to the back, where it can be popped. The slack of 1e-6 lets a
    // removal due at 2.0 happen when the clock reads 1.9999995.
    std::pop_heap(delayed_.begin(), delayed_.end(), Delayed::Later);
    removals_.push_back(delayed_.back().object);
    delayed_.pop_back();
  }
  // Taken out first, so that a Remove called from a removal handler joins the next frame's list
  // and not the one being walked.
  auto removals = std::move(removals_);
  removals_.clear();
  for (ObjectId id : removals)
    if (GameObject* o = Resolve(id)) RemoveNow(*o);
  if (!pending_scene_.empty()) {
    // Cleared before loading, so a scene asked for by the builders themselves stays pending until
    // the next frame ends.
    std::string name = std::move(pending_scene_);
    pending_scene_.clear();
    if (hand_over_) {
      handed_over_ = std::move(name);
    } else {
      LoadNow(name);
    }
  }
  audio_.Advance(time_.unscaledDeltaTime());
  prefs_->EndFrame();
  scheduler_.Sweep();
  CompactComponents();
  // Objects removed during the frame are freed only here, so a handler that removed its own object
  // could still finish.
  graveyard_.clear();
  for (ObjectPool* pool : settling_) pool->Settle();
  settling_.clear();
}

// The lists are closed up once a good part of them is gaps, so that a frame that removes a
// few objects does not renumber every component.
void Engine::CompactComponents() {
  CheckComponentLists();
  // With 100 entries, 24 gaps are left alone and 25 are closed up.
  if (removed_components_ > 0 && removed_components_ * 4 >= components_.size()) {
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->order_slot_ = i;
    removed_components_ = 0;
  }
  if (removed_updates_ > 0 && removed_updates_ * 4 >= updates_.size()) {
    std::erase_if(updates_, [](const Update& u) { return u.component == nullptr; });
    for (std::size_t i = 0; i < updates_.size(); ++i) updates_[i].component->update_slot_ = i;
    removed_updates_ = 0;
  }
}

// Every listed component sits at its own place (so none is listed twice) and belongs to a live
// object; the gaps are the ones counted. The objects removed this frame are not freed yet.
void Engine::CheckComponentLists() const {
#if TT_DEBUG_CHECKS
  std::size_t gaps = 0;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    const Component* c = components_[i];
    if (!c) {
      ++gaps;
      continue;
    }
    TT_ASSERT(c->order_slot_ == i, "a component is listed once, at its own place");
    TT_ASSERT(Resolve(c->gameObject().id()) == &c->gameObject(),
              "a listed component belongs to a live object");
  }
  TT_ASSERT(gaps == removed_components_, "the component list's gaps are counted");
  gaps = 0;
  for (std::size_t i = 0; i < updates_.size(); ++i) {
    // The binary search in JoinUpdates relies on this order.
    TT_ASSERT(i == 0 || updates_[i - 1].serial < updates_[i].serial,
              "the per-frame list is in creation order, each component once");
    const Component* c = updates_[i].component;
    if (!c) {
      ++gaps;
      continue;
    }
    TT_ASSERT(c->has_frame_ && c->update_slot_ == i && c->serial_ == updates_[i].serial,
              "a per-frame component sits at its own place");
    TT_ASSERT(components_[c->order_slot_] == c, "a per-frame component is in the list of all");
  }
  TT_ASSERT(gaps == removed_updates_, "the per-frame list's gaps are counted");
#endif
}

// ---- objects ----

ObjectId Engine::TakeSlot() {
  std::uint32_t index;
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  TT_ASSERT(!slot.object && slot.serial == 0, "a free slot holds no object");
  slot.serial = next_object_serial++;
  return {index, slot.serial};
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
  const ObjectId id = TakeSlot();
  // Taken after TakeSlot, which may move the slots. The objects have their own allocations, so
  // references to them outlast such a move.
  Slot& slot = slots_[id.index];
  slot.object.reset(new GameObject(*this, id, std::move(name)));
  GameObject& object = *slot.object;
  ++live_objects_;
  tags_.Add(&object);
  if (parent) object.SetParent(parent, false);
  return object;
}

GameObject* Engine::Instantiate(const Template& source, Vec3 position, float rotation,
                                GameObject* parent) {
  if (!source) {
    Log::Error("asked to create a copy of an empty template");
    return nullptr;
  }
  // Lasts until the return, so the creation calls find the object already parented and placed.
  BuildScope scope(*this);
  GameObject& root = source.pooled() ? BuildPooled(source) : source.Build(*this);
  if (parent) root.SetParent(parent, false);
  root.SetPosition(position);
  root.SetRotation(rotation);
  return &root;
}

Engine::BuildScope::~BuildScope() {
  if (--engine_.build_depth_ > 0) return;
  // Creation calls may create further objects; those run at once, outside any scope.
  auto pending = std::move(engine_.pending_create_);
  engine_.pending_create_.clear();
  for (auto& [id, c] : pending) {
    GameObject* o = engine_.Resolve(id);
    // Components of an inactive object are passed over here; Activate wakes them later.
    if (o && o->ActiveInHierarchy()) engine_.Wake(*c);
  }
}

void Engine::Attach(GameObject& object, std::unique_ptr<Component> component) {
  Component& c = *component;
  TT_ASSERT(!c.owner_, "a component is attached once");
  c.owner_ = &object;
  c.serial_ = next_component_serial_++;
  // Its own index, so that removal can blank the entry without a search.
  c.order_slot_ = components_.size();
  c.update_slot_ = Component::kNoSlot;  // a copy comes with its original's place
  components_.push_back(&c);
  object.components_.push_back(std::move(component));
  object.laid_out_ = object.laid_out_ || c.Is<RectTransform>();
  render_list_.TreeChanged(object);
  if (build_depth_ > 0) {
    pending_create_.emplace_back(object.id(), &c);
  } else if (object.ActiveInHierarchy()) {
    Wake(c);
  }
}

// The component's object is active: creation call once, then switch it on if enabled.
void Engine::Wake(Component& c) {
  // Copied before the handlers run, since OnCreate may remove the very object it belongs to.
  ObjectId id = c.gameObject().id();
  if (!c.created_) {
    c.created_ = true;
    c.OnCreate();
    if (!Resolve(id)) return;
  }
  if (c.enabled_ && !c.live_ && c.gameObject().ActiveInHierarchy()) {
    // Set before OnEnabled, so that a nested Wake from inside it does not switch the component on
    // twice.
    c.live_ = true;
    JoinUpdates(c);
    c.OnEnabled();
  }
  if (!c.started_ && !c.start_queued_ && Resolve(id)) {
    c.start_queued_ = true;
    pending_start_.emplace_back(id, &c);
  }
}

void Engine::Activate(GameObject& object) {
  ObjectId id = object.id();
  // Handlers may add components or children, or remove the object, hence the index and the handle
  // check at each step. Inside a build scope, components without their creation call are left to
  // the end of the scope.
  for (std::size_t i = 0; i < object.components_.size() && Resolve(id); ++i)
    if (build_depth_ == 0 || object.components_[i]->created_) Wake(*object.components_[i]);
  for (std::size_t i = 0; i < object.children_.size() && Resolve(id); ++i)
    if (object.children_[i]->active_self_) Activate(*object.children_[i]);
}

void Engine::Deactivate(GameObject& object) {
  for (auto& c : object.components_) {
    if (!c->live_) continue;
    c->live_ = false;
    LeaveUpdates(*c);
    c->OnDisabled();
  }
  for (GameObject* child : object.children_)
    if (child->active_self_) Deactivate(*child);
}

void Engine::ComponentEnabledChanged(Component& c) {
  // Nothing to do yet: Activate or the end of the build scope calls Wake, which reads enabled_
  // then.
  if (!c.gameObject().ActiveInHierarchy() || (build_depth_ > 0 && !c.created_)) return;
  if (c.enabled_) {
    Wake(c);
  } else if (c.live_) {
    c.live_ = false;
    LeaveUpdates(c);
    c.OnDisabled();
  }
}

void Engine::RetagObject(GameObject& object, std::string_view tag) {
  // Leaves the index while tag_ still holds the old tag, and joins it again under the new one.
  tags_.Remove(&object);
  object.tag_ = std::string(tag);
  tags_.Add(&object);
}

void Engine::Reparent(GameObject& object, GameObject* parent) {
  if (object.parent_) {  // searched from the end: children usually go last first
    render_list_.TreeChanged(*object.parent_);
    auto& siblings = object.parent_->children_;
    // base() points one past the element found: for the child at index 2 it gives 3, and the step
    // back gives 2.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &object).base() - 1);
  }
  object.parent_ = parent;
  if (parent) parent->children_.push_back(&object);
  render_list_.TreeChanged(object);
  object.WorldChanged();
  physics_.HierarchyChanged();
}

void Engine::Remove(GameObject& object) {
  // A second request in the same frame is dropped. The object keeps working until EndFrame.
  if (object.removing_) return;
  object.removing_ = true;
  removals_.push_back(object.id());
}

void Engine::RemoveAfter(GameObject& object, float seconds) {
  // Holds a handle, not a pointer, as the object may be gone before its time comes.
  delayed_.push_back({object.id(), time_.time() + seconds, next_delayed_++});
  std::push_heap(delayed_.begin(), delayed_.end(), Delayed::Later);
}

void Engine::RemoveNow(GameObject& object) {
  if (object.pool_ && !closing_) return Withdraw(object);
  RemoveTree(object);
}

void Engine::RemoveTree(GameObject& object) {
  ObjectId id = object.id();
  if (!Resolve(id)) return;
  object.removing_ = true;
  while (!object.children_.empty()) RemoveNow(*object.children_.back());
  if (object.ActiveInHierarchy()) Deactivate(object);
  // OnDisabled may have removed this object itself; that inner call then did all the rest.
  if (!Resolve(id)) return;
  for (auto& c : object.components_)
    if (c->created_) c->OnRemoved();
  if (!Resolve(id)) return;
  // Also takes the object out of its parent's children_, without which the parent's loop over its
  // children would not end.
  Reparent(object, nullptr);
  tags_.Remove(&object);
  for (auto& c : object.components_) {
    components_[c->order_slot_] = nullptr;
    LeaveUpdates(*c);
    ++removed_components_;
  }
  Slot& slot = slots_[id.index];
  // Handles stop resolving from here on, though the object itself is still in memory.
  slot.serial = 0;
  // Objects that belong to the pooled build being handed back go to withdrawn_, others to the
  // graveyard.
  if (withdrawing_ != 0 && object.pool_build_ == withdrawing_) {
    withdrawn_.push_back(std::move(slot.object));
  } else {
    graveyard_.push_back(std::move(slot.object));
  }
  free_slots_.push_back(id.index);
  --live_objects_;
}

void Engine::KeepAcrossLoads(GameObject& object) {
  // The mark goes on the root because LoadNow looks at roots only.
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->keep_across_loads_ = true;
}

Camera* Engine::MainCamera() const {
  GameObject* holder = tags_.FirstActiveWhere("MainCamera", [](const GameObject& o) {
    const auto* camera = o.GetComponent<Camera>();
    return camera && camera->IsActiveAndEnabled();
  });
  return holder ? holder->GetComponent<Camera>() : nullptr;
}

// ---- scenes ----

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

void Engine::LoadScene(std::string name) {
  if (in_frame_) {
    // A later request in the same frame replaces an earlier one.
    pending_scene_ = std::move(name);
  } else {
    LoadNow(name);
  }
}

void Engine::LoadNow(const std::string& name) {
  TT_ASSERT(phase_ == FramePhase::Between || phase_ == FramePhase::EndOfFrame,
            "a scene loads between frames or at the end of one");
  auto it = scenes_.find(name);
  // Checked before anything is removed, so an unknown name leaves the present scene standing.
  if (it == scenes_.end()) {
    Log::Error("no scene named \"" + name + "\"");
    return;
  }
  // Handles are gathered first, because removal handlers may create objects and so move slots_
  // during a walk.
  std::vector<ObjectId> going;
  for (auto& slot : slots_)
    if (slot.object && !slot.object->parent() && !slot.object->keep_across_loads_)
      going.push_back(slot.object->id());
  for (ObjectId id : going)
    if (GameObject* o = Resolve(id)) RemoveNow(*o);
  DropUnusedPools();
  active_scene_ = name;
  // Covers the scene's builder and the added ones, so creation calls run only when all the parts
  // are in place.
  BuildScope scope(*this);
  it->second(*this);
  for (const SceneBuilder& add : every_scene_) add(*this);
}

// ---- resources ----

void Engine::RegisterController(std::string path, std::shared_ptr<const AnimationController> c) {
  controllers_[std::move(path)] = std::move(c);
}

std::shared_ptr<const AnimationController> Engine::LoadController(std::string_view path) const {
  // The map compares with std::less<>, so the path is looked up without making a std::string.
  auto it = controllers_.find(path);
  if (it != controllers_.end()) return it->second;
  Log::Warning("no animation controller at " + Quoted(path));
  return nullptr;
}

}  // namespace eng
