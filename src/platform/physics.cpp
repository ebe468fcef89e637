#include "platform/physics.h"

#include <algorithm>
#include <array>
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

// The grid cell of a coordinate, rounded down; coordinates beyond any real field are held to
// a cell far out, so the number always fits.
int CellOf(float v) {
  constexpr float kFarthest = 1e8f;
  const float cells = std::clamp(v * (1.0f / Physics::kCellSize), -kFarthest, kFarthest);
  const int whole = static_cast<int>(cells);
  return whole - (cells < static_cast<float>(whole) ? 1 : 0);
}

}  // namespace

// ---- shapes ----

Vec2 Collider::WorldCenter() const {
  const GameObject::World& w = gameObject().world();
  return {w.position.x + offset.x * w.scale.x, w.position.y + offset.y * w.scale.y};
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
  const GameObject::World& w = gameObject().world();
  const Vec2 c{w.position.x + offset.x * w.scale.x, w.position.y + offset.y * w.scale.y};
  const Vec2 half{std::fabs(size.x * w.scale.x) * 0.5f, std::fabs(size.y * w.scale.y) * 0.5f};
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

// Cells far apart may share a bucket; the pair test looks at true bounds, so that only costs
// a comparison. The table grows with the number of shapes.
std::vector<std::uint32_t>& Physics::Bucket(int cx, int cy) {
  const auto mask = static_cast<unsigned>((1 << grid_bits_) - 1);
  const unsigned x = static_cast<unsigned>(cx) & mask;
  const unsigned y = static_cast<unsigned>(cy) & mask;
  return grid_[(x << grid_bits_) | y];
}

void Physics::GrowGrid() {
  int bits = grid_bits_;
  while ((std::size_t{1} << (2 * bits)) < 2 * entries_.size()) ++bits;
  if (bits == grid_bits_ && !grid_.empty()) return;
  grid_bits_ = bits;
  grid_.assign(std::size_t{1} << (2 * bits), {});
  for (std::uint32_t i = 0; i < entries_.size(); ++i)
    if (!entries_[i].large) List(i, entries_[i].cells);
}

Collider* Physics::Find(std::uint32_t id) const {
  auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : it->second;
}

// A new shape is placed at the next refresh, so that sizes set right after adding it count;
// its pairs are looked for then, as a moved shape's.
void Physics::Add(Collider* collider) {
  collider->physics_id_ = next_id_++;
  collider->has_body_ = RidesABody(*collider);
  collider->entry_ = static_cast<std::uint32_t>(entries_.size());
  by_id_[collider->physics_id_] = collider;
  GameObject& object = collider->gameObject();
  ++object.shapes_;
  const std::uint32_t slot = object.id().index;
  if (moved_.size() <= slot) moved_.resize(slot + 1, 0);
  entries_.push_back({.collider = collider,
                      .object = &object,
                      .bounds = {},
                      .cells = {},
                      .body = collider->has_body_,
                      .circle = collider->IsCircle(),
                      .slot = slot});
  Moved(slot);
  GrowGrid();
  pairs_stale_ = true;
}

bool Physics::RidesABody(const Collider& collider) const {
  const Body* body = collider.gameObject().GetComponentInParent<Body>();
  return body && body->registered_;
}

namespace {

// Calls `handler` on every started component the object has now (a handler may add more).
// Objects seldom have more than a few components: those are listed without allocating.
template <class F>
void TellAll(GameObject& object, F handler) {
  constexpr std::size_t kInline = 16;
  const auto& all = object.components();
  if (all.size() > kInline) {
    std::vector<Component*> targets;
    for (auto& c : all)
      if (c->started()) targets.push_back(c.get());
    for (Component* c : targets) handler(*c);
    return;
  }
  std::array<Component*, kInline> targets;
  std::size_t count = 0;
  for (auto& c : all)
    if (c->started()) targets[count++] = c.get();
  for (std::size_t i = 0; i < count; ++i) handler(*targets[i]);
}

}  // namespace

// A shape that goes ends its trigger overlaps at once: both sides hear the leave. Its pairs
// are found through its own partner list.
void Physics::Remove(Collider* collider) {
  const std::uint32_t id = collider->physics_id_;
  if (id == 0) return;
  const std::uint32_t index = collider->entry_;
  if (entries_[index].large) {
    std::erase(large_, index);
  } else {
    Unlist(index, entries_[index].cells);
  }
  const auto last = static_cast<std::uint32_t>(entries_.size() - 1);
  if (index != last) {
    entries_[index] = entries_[last];
    Renumber(last, index);
  }
  entries_.pop_back();
  by_id_.erase(id);
  collider->physics_id_ = 0;
  --collider->gameObject().shapes_;
  pairs_stale_ = true;

  std::vector<Collider*> partners;
  for (const Collider::Partner& p : collider->partners_) {
    Collider* other = Find(p.id);
    if (!other) continue;
    std::erase_if(other->partners_, [id](const Collider::Partner& q) { return q.id == id; });
    entries_[other->entry_].paired = !other->partners_.empty();
    if (collider->isTrigger || other->isTrigger) partners.push_back(other);
  }
  collider->partners_.clear();
  std::sort(partners.begin(), partners.end(),
            [](Collider* x, Collider* y) { return x->physics_id_ < y->physics_id_; });
  GameObject& going = collider->gameObject();
  ObjectId going_id = going.id();
  for (Collider* partner : partners) {
    if (partner->physics_id_ == 0) continue;  // went meanwhile
    GameObject& staying = partner->gameObject();
    TellAll(staying, [&](Component& c) { c.OnTriggerLeave(going); });
    if (ResolveObject(going_id))  // a handler may have finished removing it meanwhile
      TellAll(going, [&](Component& c) { c.OnTriggerLeave(staying); });
  }
}

// The entry at `from` now stands at `to`: its collider and its cells learn the new place.
void Physics::Renumber(std::uint32_t from, std::uint32_t to) {
  Entry& e = entries_[to];
  e.collider->entry_ = to;
  if (e.large) {
    std::replace(large_.begin(), large_.end(), from, to);
    return;
  }
  for (int x = e.cells.x0; x <= e.cells.x1; ++x)
    for (int y = e.cells.y0; y <= e.cells.y1; ++y) {
      auto& members = Bucket(x, y);
      std::replace(members.begin(), members.end(), from, to);
    }
}

void Physics::List(std::uint32_t index, const Cells& cells) {
  for (int x = cells.x0; x <= cells.x1; ++x)
    for (int y = cells.y0; y <= cells.y1; ++y) Bucket(x, y).push_back(index);
}

void Physics::Unlist(std::uint32_t index, const Cells& cells) {
  for (int x = cells.x0; x <= cells.x1; ++x)
    for (int y = cells.y0; y <= cells.y1; ++y) {
      auto& members = Bucket(x, y);
      auto it = std::find(members.begin(), members.end(), index);
      if (it == members.end()) continue;
      *it = members.back();
      members.pop_back();
    }
}

// Bounds from the transform; the grid is told only when the cells covered change.
void Physics::Place(std::uint32_t index) {
  Entry& e = entries_[index];
  e.bounds = e.collider->WorldBounds();
  const Cells cells{CellOf(e.bounds.min.x), CellOf(e.bounds.max.x), CellOf(e.bounds.min.y),
                    CellOf(e.bounds.max.y)};
  const bool large =
      static_cast<std::int64_t>(cells.x1 - cells.x0 + 1) * (cells.y1 - cells.y0 + 1) >
      kLargeCellCount;
  if (large == e.large && (large || cells == e.cells)) return;
  if (e.large) {
    std::erase(large_, index);
  } else {
    Unlist(index, e.cells);
  }
  e.large = large;
  e.cells = large ? Cells{} : cells;
  if (large) {
    large_.push_back(index);
  } else {
    List(index, cells);
  }
}

void Physics::Refresh() {
  if (bodies_changed_) {  // shapes may have moved under or away from a body: all are looked at
    for (Entry& e : entries_) {
      e.body = e.collider->has_body_ = RidesABody(*e.collider);
      e.moved = true;
    }
    bodies_changed_ = false;
    pairs_stale_ = true;
  }
  if (!any_moved_) return;
  constexpr std::uint32_t kAhead = 4;  // over many shapes the step waits on memory
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    if (i + kAhead < entries_.size() && moved_[entries_[i + kAhead].slot] == refresh_) {
      __builtin_prefetch(entries_[i + kAhead].collider);
      __builtin_prefetch(entries_[i + kAhead].object);
    }
    if (moved_[entries_[i].slot] == refresh_) {
      Place(i);
      entries_[i].moved = true;
    }
  }
  ++refresh_;
  any_moved_ = false;
  pairs_stale_ = true;
}

// A pair whose boxes overlap: it can raise events with a body on at least one side, when the
// shapes are of two objects and their true outlines meet too (boxes are their own bounds).
void Physics::Consider(std::uint32_t i, std::uint32_t j) {
  const Entry& a = entries_[i];
  const Entry& b = entries_[j];
  if (!a.body && !b.body) return;
  if (a.object == b.object) return;
  if ((a.circle || b.circle) && !a.collider->Overlaps(*b.collider)) return;
  Found(*a.collider, *b.collider);
}

// The pairs of a moved shape: with the shapes in its cells and the large ones, or, when it is
// large itself, with every shape. A pair of two moved shapes is taken from the earlier entry.
void Physics::SearchAround(std::uint32_t i) {
  const Entry& a = entries_[i];
  if (a.large) {
    for (std::uint32_t j = 0; j < entries_.size(); ++j) {
      const Entry& b = entries_[j];
      if (j == i || (b.moved && b.large && j < i)) continue;
      if (AabbOverlap(a.bounds, b.bounds)) Consider(i, j);
    }
    return;
  }
  for (int x = a.cells.x0; x <= a.cells.x1; ++x)
    for (int y = a.cells.y0; y <= a.cells.y1; ++y) {
      for (std::uint32_t j : Bucket(x, y)) {
        const Entry& b = entries_[j];
        if (j == i || (b.moved && j < i) || (!a.body && !b.body)) continue;
        if (!AabbOverlap(a.bounds, b.bounds)) continue;
        // Each pair once: in the cell that holds the corner where the two boxes meet.
        if (std::max(a.cells.x0, b.cells.x0) != x || std::max(a.cells.y0, b.cells.y0) != y)
          continue;
        Consider(i, j);
      }
    }
  for (std::uint32_t big : large_)  // moved large shapes look for their own pairs
    if (!entries_[big].moved && AabbOverlap(a.bounds, entries_[big].bounds)) Consider(i, big);
}

void Physics::CollectPairs() {
  ++step_;
  for (std::uint32_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].moved) SearchAround(i);
  EndLost();
  for (Entry& e : entries_) e.moved = false;
  std::sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
    if (x.kind != y.kind) return x.kind < y.kind;
    return x.a != y.a ? x.a < y.a : x.b < y.b;
  });
}

// Each shape keeps the shapes it overlaps, marked with the step that last found them.
void Physics::Found(Collider& a, Collider& b) {
  const std::uint32_t ia = a.physics_id_, ib = b.physics_id_;
  auto known = [](Collider& c, std::uint32_t other) -> Collider::Partner* {
    for (Collider::Partner& p : c.partners_)
      if (p.id == other) return &p;
    return nullptr;
  };
  if (Collider::Partner* kept = known(a, ib)) {
    kept->seen = step_;
    known(b, ia)->seen = step_;
    return;
  }
  a.partners_.push_back({ib, step_});
  b.partners_.push_back({ia, step_});
  entries_[a.entry_].paired = entries_[b.entry_].paired = true;
  const Event::Kind kind = a.isTrigger || b.isTrigger ? Event::Enter : Event::Begin;
  events_.push_back({std::min(ia, ib), std::max(ia, ib), kind});
}

void Physics::EndLost() {
  for (Entry& e : entries_) {
    if (!e.paired) continue;
    Collider& c = *e.collider;
    const std::uint32_t id = c.physics_id_;
    for (std::size_t k = 0; k < c.partners_.size();) {
      const Collider::Partner p = c.partners_[k];
      if (p.seen == step_) {
        ++k;
        continue;
      }
      Collider* other = Find(p.id);
      if (other && !e.moved && !entries_[other->entry_].moved) {  // two resting shapes
        c.partners_[k++].seen = step_;
        continue;
      }
      c.partners_[k] = c.partners_.back();
      c.partners_.pop_back();
      if (!other) continue;
      std::erase_if(other->partners_, [id](const Collider::Partner& q) { return q.id == id; });
      entries_[other->entry_].paired = !other->partners_.empty();
      if (c.isTrigger || other->isTrigger)
        events_.push_back({std::min(id, p.id), std::max(id, p.id), Event::Leave});
    }
    e.paired = !c.partners_.empty();
  }
}

// A body that comes or goes changes which shapes ride one: the next step looks again.
void Physics::AddBody(Body* body) {
  if (body->registered_) return;
  body->registered_ = true;
  body->slot_ = bodies_.size();
  bodies_.push_back(body);
  bodies_changed_ = true;
}

void Physics::RemoveBody(Body* body) {
  if (!body->registered_) return;
  body->registered_ = false;
  Body* last = bodies_.back();
  bodies_[body->slot_] = last;
  last->slot_ = body->slot_;
  bodies_.pop_back();
  bodies_changed_ = true;
}

void Physics::ApplyGravity(float dt) {
  constexpr std::size_t kAhead = 4;  // over many bodies the step waits on memory
  for (std::size_t i = 0; i < bodies_.size(); ++i) {
    if (i + kAhead < bodies_.size()) __builtin_prefetch(bodies_[i + kAhead]);
    Body* body = bodies_[i];
    body->velocity.y += kGravity * body->gravityScale * dt;
    if (body->velocity == Vec2{}) continue;
    body->gameObject().Translate({body->velocity.x * dt, body->velocity.y * dt, 0});
  }
}

void Physics::Step(float dt) {
  if (dt > 0) ApplyGravity(dt);
  Refresh();
  if (!pairs_stale_) return;
  events_.clear();
  CollectPairs();
  pairs_stale_ = false;
  Deliver();
}

void Physics::Deliver() {
  // Handlers may add or remove shapes: the events of this step are taken first.
  std::vector<Event> events;
  events.swap(events_);
  for (const Event& e : events) {
    Collider* ca = Find(e.a);
    Collider* cb = Find(e.b);
    if (!ca || !cb) continue;  // one went meanwhile
    GameObject& a = ca->gameObject();
    GameObject& b = cb->gameObject();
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
  events.clear();
  if (events_.empty()) events_.swap(events);  // keep the storage for the next step
}

Collider* Physics::OverlapPoint(Vec2 point) {
  Refresh();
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
  if (!grid_.empty())
    for (std::uint32_t index : Bucket(CellOf(point.x), CellOf(point.y))) test(index);
  for (std::uint32_t index : large_) test(index);
  return best;
}

}  // namespace eng
