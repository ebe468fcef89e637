// The engine: owns the scene objects and the systems, and runs one frame in a fixed order:
//  1 input, button clicks and drags, 2 before-the-first-frame calls, 3 per-frame handlers (creation
//  order), 4 timed routines and delayed actions, 5 before-the-first-frame calls of what steps 3
//  and 4 made, 6 physics events, 7 render list, 8 end-of-frame routines, 9 removals, then a
//  scene load asked for during the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ads_service.h"
#include "platform/animation_controller.h"
#include "platform/audio.h"
#include "platform/button_input.h"
#include "platform/device.h"
#include "platform/drag_input.h"
#include "platform/game_object.h"
#include "platform/host_bridge.h"
#include "platform/input.h"
#include "platform/object_pool.h"
#include "platform/physics.h"
#include "platform/picture_sizes.h"
#include "platform/prefs.h"
#include "platform/purchase_service.h"
#include "platform/random.h"
#include "platform/remote_config.h"
#include "platform/render_list.h"
#include "platform/resources.h"
#include "platform/scheduler.h"
#include "platform/tag_index.h"
#include "platform/template.h"
#include "platform/time.h"

namespace eng {

class Camera;

// What a front end lends the engine. Missing ones get quiet stand-ins.
struct EngineServices {
  Prefs* prefs = nullptr;
  AudioBackend* audio = nullptr;
  Device* device = nullptr;
  Resources* resources = nullptr;
  std::uint64_t seed = 1;
  // The outside services; missing ones are quiet: no videos, no host, no store, defaults.
  AdsService* ads = nullptr;
  RemoteConfig* remoteConfig = nullptr;
  HostBridge* host = nullptr;
  PurchaseService* store = nullptr;
};

class Engine {
 public:
  using SceneBuilder = std::function<void(Engine&)>;

  explicit Engine(EngineServices services = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine; handles resolve through it. One engine runs at a time.
  static Engine* Current();

  // ---- the frame ----
  void RunFrame(float real_delta);
  bool inFrame() const { return in_frame_; }

  // ---- objects ----
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds the template and places it (world position and rotation); nullptr for an empty one.
  GameObject* Instantiate(const Template& source, Vec3 position, float rotation,
                          GameObject* parent = nullptr);
  void Remove(GameObject& object);                      // at the end of this frame
  void RemoveNow(GameObject& object);                   // at once
  void RemoveAfter(GameObject& object, float seconds);  // after scaled seconds
  void KeepAcrossLoads(GameObject& object);
  GameObject* FindWithTag(std::string_view tag) const { return tags_.FirstActive(tag); }
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const {
    return tags_.AllActive(tag);
  }
  // The same objects without gathering them; `visit` must not create or remove objects.
  template <class F>
  void ForEachWithTag(std::string_view tag, F visit) const {
    tags_.ForEachActive(tag, visit);
  }
  template <class T>
  T* FindComponent() const {
    for (Component* c : components_)
      if (c && c->Is<T>() && c->gameObject().ActiveInHierarchy()) return static_cast<T*>(c);
    return nullptr;
  }
  // The active camera on the object tagged "MainCamera".
  Camera* MainCamera() const;
  std::size_t objectCount() const { return live_objects_; }

  // While a scope lives, creation calls wait; they run, in order, when the outermost ends.
  class BuildScope {
   public:
    explicit BuildScope(Engine& engine) : engine_(engine) { ++engine_.build_depth_; }
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& engine_;
  };

  // ---- scenes ----
  void RegisterScene(std::string name, SceneBuilder builder);
  // A builder that adds its part to every scene, after the scene's own.
  void AddToEveryScene(SceneBuilder builder) { every_scene_.push_back(std::move(builder)); }
  bool HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }
  // During a frame the load happens after it; between frames at once.
  void LoadScene(std::string name);
  const std::string& activeSceneName() const { return active_scene_; }
  // While on, a load asked for during a frame does not happen: the scene is handed to the front
  // end, which starts it in an engine of its own (a round that must start as it would anywhere).
  void HandOverLoads(bool on) { hand_over_ = on; }
  // The scene handed over during the last frame, once; empty when none was.
  std::string TakeHandedOver() { return std::exchange(handed_over_, {}); }

  // ---- animation controllers by resource path ----
  void RegisterController(std::string path, std::shared_ptr<const AnimationController> c);
  std::shared_ptr<const AnimationController> LoadController(std::string_view path) const;

  // ---- systems ----
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  ButtonInput& buttons() { return buttons_; }
  Physics& physics() { return physics_; }
  Audio& audio() { return audio_; }
  Prefs& prefs() { return *prefs_; }
  Device& device() const { return *device_; }
  AdsService& ads() const { return *ads_; }
  const RemoteConfig& remoteConfig() const { return *remote_config_; }
  HostBridge& host() const { return *host_; }
  PurchaseService& store() const { return *store_; }
  Resources* resources() { return resources_; }
  // The natural size of a picture, from its art (kept once read).
  std::optional<Vec2> PictureSize(std::string_view sprite) {
    return pictures_.Of(resources_, sprite);
  }
  Scheduler& scheduler() { return scheduler_; }
  const RenderList& renderList() const { return render_list_; }
  // Runs without a screen (the headless runner, long runs) need no render list: with drawing
  // off the frames skip building it, and it stays as it last was.
  void SetDrawing(bool on) { drawing_ = on; }
  RenderList& drawList() { return render_list_; }
  const std::vector<Component*>& componentsInOrder() const { return components_; }

  // Point query of the physics layer against the current transforms.
  Collider* OverlapPoint(Vec2 point) { return physics_.OverlapPoint(point); }

  GameObject* Resolve(ObjectId id) const;

 private:
  friend class GameObject;
  friend class Component;

  struct Slot {
    std::unique_ptr<GameObject> object;
    std::uint64_t serial = 0;
  };
  struct Delayed {
    ObjectId object;
    double due;
    std::uint64_t asked;  // order of the requests, for equal times
    static bool Later(const Delayed& a, const Delayed& b) {
      return a.due != b.due ? a.due > b.due : a.asked > b.asked;
    }
  };

  ObjectId TakeSlot();
  void Attach(GameObject& object, std::unique_ptr<Component> component);
  // A pooled template's copy: a kept one made clean under new handles, else a new build.
  GameObject& BuildPooled(const Template& source);
  GameObject& Reissue(ObjectPool& pool);
  // Removes a pooled copy's tree and hands its objects back to its pool.
  void Withdraw(GameObject& root);
  void RemoveTree(GameObject& object);
  void DropUnusedPools();
  void Wake(Component& component);
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void ComponentEnabledChanged(Component& component);
  void RetagObject(GameObject& object, std::string_view tag);
  void Reparent(GameObject& object, GameObject* parent);
  void RunStarts();
  void RunUpdates();
  // A component whose class handles the frame joins the per-frame list while it is switched
  // on, in its place by creation order, and leaves it when switched off.
  void JoinUpdates(Component& c);
  void LeaveUpdates(Component& c);
  void EndFrame();
  void LoadNow(const std::string& name);
  void CompactComponents();
  void CheckComponentLists() const;
  enum class FramePhase { Between, Input, Updates, Routines, Physics, Drawing, EndOfFrame };
  void EnterPhase(FramePhase next);

  EngineServices services_;
  std::unique_ptr<Prefs> own_prefs_;
  std::unique_ptr<AudioBackend> own_audio_;
  std::unique_ptr<Device> own_device_;
  NoAds no_ads_;
  FixedRemoteConfig no_remote_config_;
  NoHost no_host_;
  NoStore no_store_;
  Prefs* prefs_;
  Device* device_;
  AdsService* ads_;
  const RemoteConfig* remote_config_;
  HostBridge* host_;
  PurchaseService* store_;
  Resources* resources_;

  Time time_;
  Random random_;
  Input input_;
  ButtonInput buttons_;
  DragInput drags_;
  Physics physics_;
  Audio audio_;
  Scheduler scheduler_;
  RenderList render_list_;
  TagIndex tags_;
  PictureSizes pictures_;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_slots_;
  std::size_t live_objects_ = 0;
  std::vector<Component*> components_;  // creation order; removed ones are null until compacted
  struct Update {
    std::uint64_t serial;  // of the component, kept by a gap so that it can come back there
    Component* component;  // null while a gap
  };
  std::vector<Update> updates_;  // those switched on whose class handles the frame, in order
  std::size_t update_at_ = Component::kNoSlot;  // the entry being called, while walked
  std::size_t removed_components_ = 0;          // gaps in each list
  std::size_t removed_updates_ = 0;
  std::vector<std::pair<ObjectId, Component*>> pending_start_;
  std::vector<std::pair<ObjectId, Component*>> starting_;
  std::vector<std::pair<ObjectId, Component*>> pending_create_;
  int build_depth_ = 0;
  std::vector<ObjectId> removals_;
  std::vector<Delayed> delayed_;  // a heap by Delayed::Later
  std::uint64_t next_delayed_ = 0;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::unordered_map<const void*, std::unique_ptr<ObjectPool>> pools_;  // by template
  std::vector<ObjectPool*> settling_;  // pools given builds back this frame
  std::uint64_t withdrawing_ = 0;      // the build whose objects are being handed back
  ObjectPool::Build withdrawn_;
  bool closing_ = false;
  std::uint64_t next_component_serial_ = 1;
  bool in_frame_ = false;
  FramePhase phase_ = FramePhase::Between;
  bool drawing_ = true;

  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::vector<SceneBuilder> every_scene_;
  std::string active_scene_;
  std::string pending_scene_;
  bool hand_over_ = false;
  std::string handed_over_;
  std::map<std::string, std::shared_ptr<const AnimationController>, std::less<>> controllers_;
};

}  // namespace eng
