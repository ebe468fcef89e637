/*
 * Keeps an object's place in the hierarchy, its active state and its transform, and works out
 * world values only when asked. The local setters mark the object and everything under it stale
 * through WorldChanged; world() later recomputes from the topmost stale ancestor down and caches
 * the result. Setters in world space convert through the parent and end in the local ones. Effects
 * beyond the object go to the engine, its render list or the physics.
 */
#include "platform/game_object.h"

#include <cmath>

#include "platform/engine.h"

namespace eng {

GameObject::GameObject(Engine& engine, ObjectId id, std::string name)
    : engine_(&engine), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string_view tag) {
  if (tag_ != tag) engine_->RetagObject(*this, tag);
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_self_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  bool was = ActiveInHierarchy();
  active_self_ = active;
  engine_->render_list_.ContentChanged(*this);
  bool now = ActiveInHierarchy();
  // Under an inactive parent the object's own flag changes, but its effective state does not, so
  // nothing is activated or deactivated.
  if (was == now) return;
  if (now) {
    engine_->Activate(*this);
  } else {
    engine_->Deactivate(*this);
  }
}

void GameObject::SetParent(GameObject* parent, bool keep_world) {
  for (const GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // never under itself
  // Read before Reparent, since world values derive from the parent. Only position and rotation
  // are put back afterwards, not scale.
  Vec3 world_position = position();
  float world_rotation = rotation();
  bool was = ActiveInHierarchy();
  engine_->Reparent(*this, parent);
  if (keep_world) {
    SetPosition(world_position);
    SetRotation(world_rotation);
  }
  bool now = ActiveInHierarchy();
  if (was != now) now ? engine_->Activate(*this) : engine_->Deactivate(*this);
}

void GameObject::SetAsLastSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Erasing keeps the order of the other siblings, which is their drawing order.
  std::erase(siblings, this);
  siblings.push_back(this);
  engine_->render_list_.TreeChanged(*parent_);
}

void GameObject::SetAsFirstSibling() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  siblings.insert(siblings.begin(), this);
  engine_->render_list_.TreeChanged(*parent_);
}

void GameObject::WorldChanged() {
  // This shortcut holds because world() refreshes the parent before it clears an object's own
  // flag, so nothing fresh ever sits under something stale.
  if (world_stale_) return;  // and so is everything under it already
  world_stale_ = true;
  if (shapes_ > 0) engine_->physics_.Moved(id_.index);
  for (GameObject* child : children_) child->WorldChanged();
}

const GameObject::World& GameObject::world() const {
  if (!world_stale_) return world_;
  if (!parent_) {
    world_.position = local_position_;
    world_.rotation = local_rotation_;
    world_.scale = local_scale_;
  } else {
    const World& p = parent_->world();
    const Vec3 scaled{local_position_.x * p.scale.x, local_position_.y * p.scale.y,
                      local_position_.z * p.scale.z};
    // Scale, then turn, then shift: under a parent at (10, 0) turned 90 degrees with scale 2,
    // local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    world_.position = p.position + Vec3{p.cos * scaled.x - p.sin * scaled.y,
                                        p.sin * scaled.x + p.cos * scaled.y, scaled.z};
    world_.rotation = p.rotation + local_rotation_;
    world_.scale = {p.scale.x * local_scale_.x, p.scale.y * local_scale_.y,
                    p.scale.z * local_scale_.z};
  }
  if (world_.rotation != trig_of_) {  // most objects never turn
    const float r = world_.rotation * kDegToRad;
    world_.cos = std::cos(r);
    world_.sin = std::sin(r);
    trig_of_ = world_.rotation;
  }
  world_stale_ = false;
  return world_;
}

void GameObject::SetLocalPosition(Vec3 position) {
  // Compared before the new value is stored, or the change would go unseen.
  if (laid_out_ && parent_ && position != local_position_)
    engine_->render_list_.ContentChanged(*this);
  local_position_ = position;
  WorldChanged();
}

void GameObject::SetLocalRotation(float degrees) {
  local_rotation_ = degrees;
  WorldChanged();
}

void GameObject::SetLocalScale(Vec3 scale) {
  if (laid_out_ && parent_ && scale != local_scale_) engine_->render_list_.ContentChanged(*this);
  local_scale_ = scale;
  WorldChanged();
}

Vec3 GameObject::position() const {
  return world().position;
}

void GameObject::SetPosition(Vec3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

float GameObject::rotation() const {
  return world().rotation;
}

void GameObject::SetRotation(float degrees) {
  // Angles are not wrapped: under a parent at 350, a world rotation of 10 is stored as -340.
  SetLocalRotation(parent_ ? degrees - parent_->rotation() : degrees);
}

Vec3 GameObject::lossyScale() const {
  return world().scale;
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
  const World& w = world();
  Vec3 scaled{local.x * w.scale.x, local.y * w.scale.y, local.z * w.scale.z};
  return w.position +
         Vec3{w.cos * scaled.x - w.sin * scaled.y, w.sin * scaled.x + w.cos * scaled.y, scaled.z};
}

Vec3 GameObject::InverseTransformPoint(Vec3 world_point) const {
  const World& w = world();
  Vec3 d = world_point - w.position;
  // The inverse turn: cos(-r) = cos r, sin(-r) = -sin r.
  Vec3 turned{w.cos * d.x + w.sin * d.y, -w.sin * d.x + w.cos * d.y, d.z};
  // Undoes TransformPoint in reverse order, scale last. An axis scaled to 0 cannot be recovered
  // and gives 0 instead of a division by zero.
  auto safe = [](float v, float by) { return by != 0 ? v / by : 0.0f; };
  return {safe(turned.x, w.scale.x), safe(turned.y, w.scale.y), safe(turned.z, w.scale.z)};
}

void GameObject::Attach(std::unique_ptr<Component> component, ComponentType type, bool has_frame) {
  // Set while the component is still held here; the next call gives up ownership.
  component->type_ = type;
  component->has_frame_ = has_frame;
  engine_->Attach(*this, std::move(component));
}

bool GameObject::SendAction(std::string_view action, const ActionArgs& args) {
  // An index stays usable if an action makes components_ grow, where an iterator might not.
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->CallAction(action, args)) return true;
  return false;
}

bool GameObject::HasAction(std::string_view action) const {
  for (const auto& component : components_)
    if (component->HasAction(action)) return true;
  return false;
}

}  // namespace eng
