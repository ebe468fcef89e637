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
  bool now = ActiveInHierarchy();
  Moved();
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
  std::erase(siblings, this);
  siblings.push_back(this);
}

void GameObject::Moved() {
  ++engine_->transform_version_;
}

void GameObject::SetLocalPosition(Vec3 position) {
  local_position_ = position;
  Moved();
}

void GameObject::SetLocalRotation(float degrees) {
  local_rotation_ = degrees;
  Moved();
}

void GameObject::SetLocalScale(Vec3 scale) {
  local_scale_ = scale;
  Moved();
}

Vec3 GameObject::position() const {
  return parent_ ? parent_->TransformPoint(local_position_) : local_position_;
}

void GameObject::SetPosition(Vec3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

float GameObject::rotation() const {
  return parent_ ? parent_->rotation() + local_rotation_ : local_rotation_;
}

void GameObject::SetRotation(float degrees) {
  SetLocalRotation(parent_ ? degrees - parent_->rotation() : degrees);
}

Vec3 GameObject::lossyScale() const {
  if (!parent_) return local_scale_;
  Vec3 p = parent_->lossyScale();
  return {p.x * local_scale_.x, p.y * local_scale_.y, p.z * local_scale_.z};
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
  Vec3 s = lossyScale();
  float r = rotation() * kDegToRad;
  float c = std::cos(r), n = std::sin(r);
  Vec3 scaled{local.x * s.x, local.y * s.y, local.z * s.z};
  return position() + Vec3{c * scaled.x - n * scaled.y, n * scaled.x + c * scaled.y, scaled.z};
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  Vec3 s = lossyScale();
  float r = -rotation() * kDegToRad;
  float c = std::cos(r), n = std::sin(r);
  Vec3 d = world - position();
  Vec3 turned{c * d.x - n * d.y, n * d.x + c * d.y, d.z};
  auto safe = [](float v, float by) { return by != 0 ? v / by : 0.0f; };
  return {safe(turned.x, s.x), safe(turned.y, s.y), safe(turned.z, s.z)};
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  engine_->Attach(*this, std::move(component));
}

bool GameObject::SendAction(std::string_view action) {
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->CallAction(action)) return true;
  return false;
}

}  // namespace eng
