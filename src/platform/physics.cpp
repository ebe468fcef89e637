#include "platform/physics.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace eng {
namespace {

bool AabbOverlap(const Aabb& a, const Aabb& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Vec2 ClosestPoint(const Aabb& box, Vec2 p) {
  return {std::clamp(p.x, box.min.x, box.max.x), std::clamp(p.y, box.min.y, box.max.y)};
}

float Dist2(Vec2 a, Vec2 b) {
  Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

constexpr int kLargeCellCount = 16;  // a shape over more cells than this skips the grid

int CellOf(float v) {
  return static_cast<int>(std::floor(v / Physics::kCellSize));
}

}  // namespace

// ---- shapes ----

Vec2 Collider::WorldCenter() const {
  Vec3 s = gameObject().lossyScale();
  Vec3 p = gameObject().position();
  return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

bool Collider::Overlaps(const Collider& other) const {
  if (!IsCircle() && !other.IsCircle()) return AabbOverlap(WorldBounds(), other.WorldBounds());
  if (IsCircle() && other.IsCircle()) {
    float r = WorldRadius() + other.WorldRadius();
    return Dist2(WorldCenter(), other.WorldCenter()) < r * r;
  }
  const Collider& circle = IsCircle() ? *this : other;
  const Collider& box = IsCircle() ? other : *this;
  Vec2 c = circle.WorldCenter();
  float r = circle.WorldRadius();
  return Dist2(ClosestPoint(box.WorldBounds(), c), c) < r * r;
}

void Collider::OnEnabled() {
  engine().physics().Add(this);
}
void Collider::OnDisabled() {
  engine().physics().Remove(this);
}

void Body::OnEnabled() {
  engine().physics().AddBody(this);
}
void Body::OnDisabled() {
  engine().physics().RemoveBody(this);
}

Aabb BoxCollider::WorldBounds() const {
  Vec3 s = gameObject().lossyScale();
  Vec2 c = WorldCenter();
  Vec2 half{std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
  return {c - half, c + half};
}

bool BoxCollider::Contains(Vec2 p) const {
  Aabb b = WorldBounds();
  return p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y;
}

float CircleCollider::WorldRadius() const {
  Vec3 s = gameObject().lossyScale();
  return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

Aabb CircleCollider::WorldBounds() const {
  Vec2 c = WorldCenter();
  float r = WorldRadius();
  return {{c.x - r, c.y - r}, {c.x + r, c.y + r}};
}

bool CircleCollider::Contains(Vec2 p) const {
  float r = WorldRadius();
  return Dist2(p, WorldCenter()) <= r * r;
}

// ---- the world of shapes ----

std::uint64_t Physics::PairKey(std::uint32_t a, std::uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(a) << 32) | b;
}

std::int64_t Physics::CellKey(int cx, int cy) {
  return (static_cast<std::int64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy);
}

void Physics::Add(Collider* collider) {
  collider->physics_id_ = next_id_++;
  collider->has_body_ = RidesABody(*collider);
  colliders_[collider->physics_id_] = collider;
  shapes_changed_ = true;
}

bool Physics::RidesABody(const Collider& collider) const {
  const Body* body = collider.gameObject().GetComponentInParent<Body>();
  return body && body->registered_;
}

namespace {

// Calls `handler` on every started component the object has now (a handler may add more).
template <class F>
void TellAll(GameObject& object, F handler) {
  std::vector<Component*> targets;
  for (auto& c : object.components())
    if (c->started()) targets.push_back(c.get());
  for (Component* c : targets) handler(*c);
}

}  // namespace

// A shape that goes ends its trigger overlaps at once: both sides hear the leave.
void Physics::Remove(Collider* collider) {
  const std::uint32_t id = collider->physics_id_;
  colliders_.erase(id);
  shapes_changed_ = true;
  std::vector<Collider*> partners;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    auto a = static_cast<std::uint32_t>(*it >> 32), b = static_cast<std::uint32_t>(*it);
    if (a != id && b != id) {
      ++it;
      continue;
    }
    auto found = colliders_.find(a == id ? b : a);
    if (found != colliders_.end() && (collider->isTrigger || found->second->isTrigger))
      partners.push_back(found->second);
    it = pairs_.erase(it);
  }
  std::sort(partners.begin(), partners.end(),
            [](Collider* x, Collider* y) { return x->physics_id_ < y->physics_id_; });
  GameObject& going = collider->gameObject();
  ObjectId going_id = going.id();
  for (Collider* partner : partners) {
    if (colliders_.count(partner->physics_id_) == 0) continue;  // went meanwhile
    GameObject& staying = partner->gameObject();
    TellAll(staying, [&](Component& c) { c.OnTriggerLeave(going); });
    if (ResolveObject(going_id))  // a handler may have finished removing it meanwhile
      TellAll(going, [&](Component& c) { c.OnTriggerLeave(staying); });
  }
}

void Physics::Rebuild(std::uint64_t transform_version) {
  if (!shapes_changed_ && built_version_ == transform_version) return;
  entries_.clear();
  large_.clear();
  cells_.clear();
  std::vector<Collider*> ordered;
  ordered.reserve(colliders_.size());
  for (auto& [id, c] : colliders_) ordered.push_back(c);
  std::sort(ordered.begin(), ordered.end(),
            [](Collider* x, Collider* y) { return x->physics_id_ < y->physics_id_; });
  for (Collider* c : ordered) {
    c->has_body_ = RidesABody(*c);  // shapes may have moved under or away from a body
    Aabb b = c->WorldBounds();
    auto index = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({c, b});
    int x0 = CellOf(b.min.x), x1 = CellOf(b.max.x), y0 = CellOf(b.min.y), y1 = CellOf(b.max.y);
    if (static_cast<std::int64_t>(x1 - x0 + 1) * (y1 - y0 + 1) > kLargeCellCount) {
      large_.push_back(index);
      continue;
    }
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) cells_[CellKey(x, y)].push_back(index);
  }
  built_version_ = transform_version;
  shapes_changed_ = false;
}

// Pairs that can raise events: overlapping, at least one side a body, not two static shapes.
void Physics::CollectPairs(std::unordered_set<std::uint64_t>& out) const {
  auto consider = [&](std::uint32_t i, std::uint32_t j) {
    const Entry& a = entries_[i];
    const Entry& b = entries_[j];
    if (a.collider->gameObject().id() == b.collider->gameObject().id()) return;
    if (!AabbOverlap(a.bounds, b.bounds) || !a.collider->Overlaps(*b.collider)) return;
    if (!a.collider->HasBody() && !b.collider->HasBody()) return;
    out.insert(PairKey(a.collider->physics_id_, b.collider->physics_id_));
  };
  for (const auto& [key, members] : cells_) {
    int cx = static_cast<int>(key >> 32);
    int cy = static_cast<int>(static_cast<std::uint32_t>(key));
    for (std::size_t m = 0; m < members.size(); ++m) {
      for (std::size_t n = m + 1; n < members.size(); ++n) {
        const Aabb& a = entries_[members[m]].bounds;
        const Aabb& b = entries_[members[n]].bounds;
        // Test each pair once: in the cell that holds the corner where the two boxes meet.
        if (CellOf(std::max(a.min.x, b.min.x)) != cx || CellOf(std::max(a.min.y, b.min.y)) != cy)
          continue;
        consider(members[m], members[n]);
      }
    }
  }
  for (std::uint32_t big : large_)
    for (std::uint32_t i = 0; i < entries_.size(); ++i)
      if (i != big && !(i < big && std::count(large_.begin(), large_.end(), i))) consider(big, i);
}

// A body that comes or goes changes which shapes ride one: the next rebuild looks again.
void Physics::AddBody(Body* body) {
  if (body->registered_) return;
  body->registered_ = true;
  body->slot_ = bodies_.size();
  bodies_.push_back(body);
  shapes_changed_ = true;
}

void Physics::RemoveBody(Body* body) {
  if (!body->registered_) return;
  body->registered_ = false;
  Body* last = bodies_.back();
  bodies_[body->slot_] = last;
  last->slot_ = body->slot_;
  bodies_.pop_back();
  shapes_changed_ = true;
}

void Physics::ApplyGravity(float dt) {
  for (Body* body : bodies_) {
    body->velocity.y += kGravity * body->gravityScale * dt;
    if (body->velocity == Vec2{}) continue;
    body->gameObject().Translate({body->velocity.x * dt, body->velocity.y * dt, 0});
    shapes_changed_ = true;  // the version the step was given is older than this move
  }
}

void Physics::Step(float dt, std::uint64_t transform_version) {
  if (dt > 0) ApplyGravity(dt);
  Rebuild(transform_version);
  std::unordered_set<std::uint64_t> now;
  CollectPairs(now);
  std::vector<Event> events;
  for (std::uint64_t key : now) {
    if (pairs_.count(key)) continue;
    auto a = static_cast<std::uint32_t>(key >> 32), b = static_cast<std::uint32_t>(key);
    bool trigger = colliders_[a]->isTrigger || colliders_[b]->isTrigger;
    events.push_back({a, b, trigger ? Event::Enter : Event::Begin});
  }
  for (std::uint64_t key : pairs_) {
    if (now.count(key)) continue;
    auto a = static_cast<std::uint32_t>(key >> 32), b = static_cast<std::uint32_t>(key);
    if (colliders_[a]->isTrigger || colliders_[b]->isTrigger)
      events.push_back({a, b, Event::Leave});
  }
  pairs_ = std::move(now);
  std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
    if (x.kind != y.kind) return x.kind < y.kind;
    return x.a != y.a ? x.a < y.a : x.b < y.b;
  });
  Deliver(events);
}

void Physics::Deliver(const std::vector<Event>& events) {
  for (const Event& e : events) {
    auto ia = colliders_.find(e.a), ib = colliders_.find(e.b);
    if (ia == colliders_.end() || ib == colliders_.end()) continue;  // one went meanwhile
    GameObject& a = ia->second->gameObject();
    GameObject& b = ib->second->gameObject();
    ObjectId a_id = a.id(), b_id = b.id();
    auto tell = [&](GameObject& to, GameObject& other) {
      TellAll(to, [&](Component& c) {
        if (ResolveObject(a_id) == nullptr || ResolveObject(b_id) == nullptr) return;
        switch (e.kind) {
          case Event::Begin:
            c.OnCollisionBegin(other);
            break;
          case Event::Enter:
            c.OnTriggerEnter(other);
            break;
          case Event::Leave:
            c.OnTriggerLeave(other);
            break;
        }
      });
    };
    tell(a, b);
    tell(b, a);
  }
}

Collider* Physics::OverlapPoint(Vec2 point, std::uint64_t transform_version) {
  Rebuild(transform_version);
  Collider* best = nullptr;
  auto better = [&](Collider* c) {
    if (!best) return true;
    if (c->isTrigger != best->isTrigger) return !c->isTrigger;
    return c->physics_id_ > best->physics_id_;
  };
  auto test = [&](std::uint32_t index) {
    Collider* c = entries_[index].collider;
    if (c->gameObject().removing() || !c->Contains(point)) return;
    if (better(c)) best = c;
  };
  auto cell = cells_.find(CellKey(CellOf(point.x), CellOf(point.y)));
  if (cell != cells_.end())
    for (std::uint32_t index : cell->second) test(index);
  for (std::uint32_t index : large_) test(index);
  return best;
}

}  // namespace eng
