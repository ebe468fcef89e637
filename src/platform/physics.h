// The overlap layer: box and circle shapes in world space, solid or trigger, a body flag,
// begin/enter/leave events to both sides, and a point query. No dynamics beyond gravity.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace eng {

struct Aabb {
  Vec2 min, max;
};

// A shape on its object. Boxes stay axis-aligned in the world (rotation is not applied);
// sizes take the object's world scale.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;

  virtual Aabb WorldBounds() const = 0;
  virtual bool Contains(Vec2 point) const = 0;
  bool Overlaps(const Collider& other) const;
  Vec2 WorldCenter() const;
  // Whether this shape moves with a body (its own object's or a parent's).
  bool HasBody() const { return has_body_; }

  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  virtual bool IsCircle() const = 0;
  virtual float WorldRadius() const { return 0; }

 private:
  friend class Physics;
  std::uint32_t physics_id_ = 0;  // 0 while not in the physics
  std::uint32_t entry_ = 0;       // place in the physics' shape list
  struct Partner {
    std::uint32_t id;    // a shape it overlaps
    std::uint32_t seen;  // the step that last found the overlap
  };
  std::vector<Partner> partners_;
  bool has_body_ = false;
};

class BoxCollider final : public Collider {
 public:
  Vec2 size{1, 1};
  Aabb WorldBounds() const override;
  bool Contains(Vec2 point) const override;

 protected:
  bool IsCircle() const override { return false; }
};

class CircleCollider final : public Collider {
 public:
  float radius = 0.5f;
  Aabb WorldBounds() const override;
  bool Contains(Vec2 point) const override;

 protected:
  bool IsCircle() const override { return true; }
  float WorldRadius() const override;
};

// Marks an object as a moving body. Events need a body on at least one side.
class Body final : public Component {
 public:
  float gravityScale = 1;
  Vec2 velocity;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Physics;
  bool registered_ = false;  // switched on and known to the physics
  std::size_t slot_ = 0;     // place in the physics' body list
};

class Physics {
 public:
  static constexpr float kGravity = -9.81f;
  static constexpr float kCellSize = 1.5f;

  // Frame step: gravity moves bodies, then overlaps are brought up to date and their events
  // delivered, begins first, then enters, then leaves, each in a fixed order.
  void Step(float dt);
  // The body at a world point: solid shapes before trigger areas, then the one added last.
  // Objects that are going at the end of the frame are not found.
  Collider* OverlapPoint(Vec2 point);
  // Some object changed its parent: which shapes ride a body is looked at again.
  void HierarchyChanged() { bodies_changed_ = true; }

  std::size_t colliderCount() const { return entries_.size(); }

 private:
  friend class Collider;
  friend class Body;
  friend class GameObject;
  // The grid cells a shape is listed in, or none (a large shape, tested against all).
  struct Cells {
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    friend bool operator==(const Cells&, const Cells&) = default;
  };
  // What the pair search reads of a shape, kept together.
  struct Entry {
    Collider* collider;
    const GameObject* object;
    Aabb bounds;
    Cells cells;
    bool large = false;
    bool body = false;    // the collider's HasBody()
    bool circle = false;  // its outline is not its bounds
    bool paired = false;  // its collider has partners
    bool moved = false;   // placed again since pairs were last looked for
    std::uint32_t slot;   // of its object, where moves are marked
  };
  struct Event {
    std::uint32_t a, b;  // shape ids, a < b
    enum Kind { Begin, Enter, Leave } kind;
  };

  // The world transform of the object in `slot`, which has shapes, changed.
  void Moved(std::uint32_t slot) {
    moved_[slot] = refresh_;
    any_moved_ = true;
  }
  void Add(Collider* collider);
  void Remove(Collider* collider);
  void AddBody(Body* body);
  void RemoveBody(Body* body);
  bool RidesABody(const Collider& collider) const;
  // Bounds and grid places of the shapes that moved brought up to date, and those marked.
  void Refresh();
  void Place(std::uint32_t index);
  void List(std::uint32_t index, const Cells& cells);
  void Unlist(std::uint32_t index, const Cells& cells);
  void Renumber(std::uint32_t from, std::uint32_t to);
  // Pairs are looked for only around shapes that moved; those of two resting shapes stay.
  void CollectPairs();
  void SearchAround(std::uint32_t i);
  void Consider(std::uint32_t i, std::uint32_t j);
  void ApplyGravity(float dt);
  // A pair found this step: kept, or new (it begins or enters).
  void Found(Collider& a, Collider& b);
  // Overlaps no longer found end (a leave when a trigger is involved).
  void EndLost();
  void Deliver();
  Collider* Find(std::uint32_t id) const;
  std::vector<std::uint32_t>& Bucket(int cx, int cy);
  void GrowGrid();

  std::uint32_t next_id_ = 1;
  std::unordered_map<std::uint32_t, Collider*> by_id_;
  std::vector<Entry> entries_;                    // every shape, in no particular order
  std::vector<std::uint32_t> large_;              // entries too big for the grid
  std::vector<std::vector<std::uint32_t>> grid_;  // entries by cell, 2^bits by 2^bits buckets
  int grid_bits_ = 6;
  std::vector<Body*> bodies_;
  bool bodies_changed_ = false;

  std::uint32_t step_ = 0;  // counts the steps that looked for pairs
  std::vector<Event> events_;
  // By object slot, the refresh in which it last moved: shapes of objects moved since the
  // last refresh are placed again at the next.
  std::vector<std::uint32_t> moved_;
  std::uint32_t refresh_ = 1;
  bool any_moved_ = false;
  bool pairs_stale_ = true;  // the pairs must be looked for again
};

}  // namespace eng
