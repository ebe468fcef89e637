#include "platform/render_list.h"

#include <algorithm>
#include <cmath>

#include "platform/animator.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "platform/reference_screen.h"
#include "platform/skeleton.h"
#include "platform/slider.h"
#include "platform/sprite.h"

namespace eng {
namespace {

bool EarlierKey(const RenderList::Key& a, const RenderList::Key& b) {
  return a.order < b.order;
}

// Layer, order and sequence packed so that one integer comparison sorts them: 16, 24 and 24
// bits, each offset to be unsigned. Orders beyond their range are held at its ends.
std::uint64_t SortKey(int layer, int order, std::size_t sequence) {
  auto field = [](long long v, long long half, long long max) {
    return static_cast<std::uint64_t>(std::clamp(v + half, 0LL, max));
  };
  return field(layer, 1LL << 15, (1LL << 16) - 1) << 48 |
         field(order, 1LL << 23, (1LL << 24) - 1) << 24 |
         field(static_cast<long long>(sequence), 0, (1LL << 24) - 1);
}

// The looks of an animated object now: drawn size factor and opacity.
void Looks(const Animator* animator, float& scale, float& alpha) {
  scale = 1;
  alpha = 1;
  if (animator && animator->controller) {
    scale = animator->scale();
    alpha = animator->alpha();
  }
}

// The picture an object shows now: its skeleton's animation, its animator's state, or its own.
SpriteName CurrentSprite(const SkeletonAnimation* skeleton, const Animator* animator,
                         SpriteName own) {
  if (skeleton)
    if (SpriteName playing = skeleton->Picture(); !playing.empty()) return playing;
  if (animator)
    if (SpriteName state = animator->spriteName(); !state.empty()) return state;
  return own;
}

// The size the animation state draws the picture at, or the object's own.
Vec2 DrawnSize(const Animator* animator, Vec2 own) {
  const Vec2 size = animator && animator->controller ? animator->drawSize() : Vec2{};
  return size.x > 0 && size.y > 0 ? size : own;
}

DrawItem& Picture(DrawItem& item, SpriteName sprite, Vec2 center, Vec2 size, Color color) {
  item.kind = DrawItem::Kind::Sprite;
  item.space = DrawItem::Space::Canvas;
  item.sprite = sprite;
  item.center = center;
  item.size = size;
  item.rotation = 0;
  item.flipX = false;
  item.color = color;
  return item;
}

}  // namespace

void RenderList::Add(Component& source) {
  if (source.Is<Canvas>()) {
    trees_[static_cast<const Canvas*>(&source)].changed = true;
    auto later = std::find_if(canvases_.begin(), canvases_.end(),
                              [&](const Canvas* c) { return c->serial_ > source.serial_; });
    canvases_.insert(later, static_cast<const Canvas*>(&source));
  }
  // Runs that never draw never build: the switched-off entries are closed up here as well,
  // once they are half the list, so that the list stays as long as what is switched on.
  if (dropped_ > 0 && dropped_ * 2 >= sources_.size()) CompactSources();
  source.draw_slot_ = sources_.size();
  if (!sources_.empty() && sources_.back().component && sources_.back().serial > source.serial_)
    unordered_ = true;  // switched on again: its place is earlier
  sources_.push_back({&source, source.serial_});
}

void RenderList::Drop(Component& source) {
  if (source.Is<Canvas>()) {
    std::erase(canvases_, static_cast<const Canvas*>(&source));
    trees_.erase(static_cast<const Canvas*>(&source));
  }
  if (source.draw_slot_ >= sources_.size() || sources_[source.draw_slot_].component != &source)
    return;
  sources_[source.draw_slot_].component = nullptr;
  ++dropped_;
}

void RenderList::CompactSources() {
  if (dropped_ > 0) std::erase_if(sources_, [](const Source& s) { return s.component == nullptr; });
  if (unordered_)
    std::sort(sources_.begin(), sources_.end(),
              [](const Source& a, const Source& b) { return a.serial < b.serial; });
  if (dropped_ > 0 || unordered_)
    for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i].component->draw_slot_ = i;
  dropped_ = 0;
  unordered_ = false;
}

DrawItem& RenderList::Next(int layer, int order) {
  if (staged_ == staging_.size()) staging_.emplace_back();
  keys_.push_back({SortKey(layer, order, staged_), static_cast<std::uint32_t>(staged_)});
  return staging_[staged_++];
}

void RenderList::AddSprite(const SpriteRenderer& r) {
  const GameObject& o = r.gameObject();
  if (r.looks_for_ != o.components().size()) {
    r.animator_ = o.GetComponent<Animator>();
    r.skeleton_ = o.GetComponent<SkeletonAnimation>();
    r.looks_for_ = o.components().size();
  }
  float scale, alpha;
  Looks(r.animator_, scale, alpha);
  const GameObject::World& w = o.world();
  const Vec3 p = w.position;
  const Vec3 s = w.scale;
  DrawItem& item = Next(0, r.sortingOrder);
  item.kind = DrawItem::Kind::Sprite;
  item.space = DrawItem::Space::World;
  item.sprite = CurrentSprite(r.skeleton_, r.animator_, r.name_.Get(r.sprite));
  item.center = {p.x, p.y};
  const Vec2 size = DrawnSize(r.animator_, r.size);
  item.size = {std::fabs(size.x * s.x) * scale, std::fabs(size.y * s.y) * scale};
  item.rotation = w.rotation;
  item.flipX = s.x < 0;
  item.clipped = false;
  item.color = r.color;
  item.color.a *= alpha;
}

DrawItem* RenderList::NextClipped(const CanvasLook& look, const Rect& box, int layer, int& order) {
  if (look.clipped && !look.clip.Overlaps(box)) return nullptr;  // scrolled out of sight
  DrawItem& item = Next(layer, order++);
  item.clipped = look.clipped;
  item.clipMin = look.clipped ? look.clip.min : Vec2{};
  item.clipSize = look.clipped ? look.clip.size : Vec2{};
  return &item;
}

// One picture per particle, fading as it ages, at `place` of its world position.
template <class Place>
void RenderList::AddParticles(const ParticleSystem& system, DrawItem::Space space, Place place,
                              float size, float alpha, int layer, int order) {
  const SpriteName sprite = system.name_.Get(system.sprite);
  for (const ParticleSystem::Particle& p : system.particles()) {
    DrawItem& item = Next(layer, order);
    item.kind = DrawItem::Kind::Sprite;
    item.space = space;
    item.sprite = sprite;
    item.center = place(p.position);
    item.size = {size, size};
    item.rotation = 0;
    item.flipX = false;
    item.clipped = false;
    item.color = system.color;
    item.color.a *= system.Alpha(p) * alpha;
  }
}

// Particles under a canvas are drawn in its units, where its root lies in the world.
void RenderList::AddCanvasParticles(const ParticleSystem& system, const GameObject& root,
                                    float alpha, int layer, int& order) {
  const Vec2 centre = root.GetComponent<Canvas>()->referenceSize * 0.5f;
  const float unit = std::fabs(root.lossyScale().y);
  auto place = [&](Vec2 world) {
    const Vec3 local = root.InverseTransformPoint({world.x, world.y, 0});
    return Vec2{centre.x + local.x, centre.y + local.y};
  };
  AddParticles(system, DrawItem::Space::Canvas, place, unit > 0 ? system.size / unit : 0, alpha,
               layer, order++);
}

// A canvas's objects in drawing order: later children in front of earlier ones and their
// parents. Each object's components are looked up once, here.
void RenderList::Flatten(const GameObject& o, std::uint32_t parent,
                         std::vector<CanvasNode>& nodes) {
  const auto index = static_cast<std::uint32_t>(nodes.size());
  CanvasNode node{.object = &o, .parent = nodes.empty() ? index : parent, .end = index};
  for (const auto& c : o.components()) {
    if (c->Is<RectTransform>())
      node.rect = static_cast<const RectTransform*>(c.get());
    else if (c->Is<Canvas>())
      node.canvas = true;
    else if (c->Is<Animator>())
      node.animator = static_cast<const Animator*>(c.get());
    else if (c->Is<SkeletonAnimation>())
      node.skeleton = static_cast<const SkeletonAnimation*>(c.get());
    else if (c->Is<Image>())
      node.image = static_cast<const Image*>(c.get());
    else if (c->Is<Slider>())
      node.slider = static_cast<const Slider*>(c.get());
    else if (c->Is<Text>())
      node.text = static_cast<const Text*>(c.get());
    else if (c->Is<Button>())
      node.button = static_cast<const Button*>(c.get());
    else if (c->Is<RectMask>())
      node.mask = static_cast<const RectMask*>(c.get());
    else if (c->Is<ParticleSystem>())
      node.particles = static_cast<const ParticleSystem*>(c.get());
  }
  nodes.push_back(node);
  for (std::size_t i = 0; i < o.childCount(); ++i) Flatten(o.Child(i), index, nodes);
  nodes[index].end = static_cast<std::uint32_t>(nodes.size());
}

void RenderList::MarkAbove(const GameObject& object, bool CanvasTree::*flag) {
  if (trees_.empty()) return;
  for (const GameObject* o = &object; o; o = o->parent())
    if (const Canvas* canvas = o->GetComponent<Canvas>())
      if (auto it = trees_.find(canvas); it != trees_.end()) it->second.*flag = true;
}

void RenderList::TreeChanged(const GameObject& object) {
  MarkAbove(object, &CanvasTree::changed);
}

void RenderList::ContentChanged(const GameObject& object) {
  MarkAbove(object, &CanvasTree::stale);
}

void Redraw(const Component& widget) {
  widget.engine().drawList().ContentChanged(widget.gameObject());
}

void RenderList::Watch(CanvasTree& tree) {
  tree.animated.clear();
  tree.particles.clear();
  for (const CanvasNode& node : tree.nodes) {
    if (node.animator || node.skeleton)
      tree.animated.push_back({node.animator, node.skeleton, nullptr, {}});
    if (node.particles) tree.particles.push_back(node.particles);
  }
}

bool RenderList::Moving(CanvasTree& tree) {
  bool moved = false;
  for (Watched& w : tree.animated) {
    const AnimationController* controller = w.animator ? w.animator->controller.get() : nullptr;
    const SpriteName picture = w.skeleton ? w.skeleton->Picture() : SpriteName();
    if (controller != w.controller || picture != w.picture) {
      w.controller = controller;
      w.picture = picture;
      moved = true;
    }
  }
  bool flying = false;
  for (const ParticleSystem* p : tree.particles)
    flying =
        flying || (p->enabled() && !p->particles().empty() && p->gameObject().ActiveInHierarchy());
  moved = moved || flying || tree.flying;  // the last ones drawn are gone once
  tree.flying = flying;
  return moved;
}

void RenderList::Keep(CanvasTree& tree, std::size_t first) {
  const std::size_t count = keys_.size() - first;
  tree.items.resize(count);
  tree.orders.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Key& key = keys_[first + i];
    tree.items[i] = staging_[key.index];
    tree.orders[i] = static_cast<int>((key.order >> 24) & ((1U << 24) - 1)) - (1 << 23);
  }
  tree.stale = false;
}

void RenderList::Replay(const CanvasTree& tree, int layer) {
  for (std::size_t i = 0; i < tree.items.size(); ++i) Next(layer, tree.orders[i]) = tree.items[i];
}

// The pictures and text of a node laid out at `at`, inside the masks of `above`.
void RenderList::AddCanvasNode(const CanvasNode& node, const Placed& at, const CanvasLook& above,
                               int layer, int& order) {
  const CanvasLook& look = at.look;
  const Rect box = look.Of(at.here);
  const Vec2 drawn = DrawnSize(node.animator, {});
  const Rect picture =
      drawn.x > 0 ? Rect{box.center() - Vec2{drawn.x * look.scale.x, drawn.y * look.scale.y} * 0.5f,
                         {drawn.x * look.scale.x, drawn.y * look.scale.y}}
                  : box;
  if (const Image* image = node.image; image && image->enabled()) {
    // A button that cannot be pressed may show a picture of its own.
    const Button* button = node.button;
    const bool locked = button && !button->interactable() && !button->disabledSprite().empty();
    const SpriteName own = locked ? button->disabled_name_.Get(button->disabledSprite())
                                  : image->name_.Get(image->sprite());
    if (DrawItem* item = NextClipped(above, picture, layer, order)) {
      Color color = image->color();
      color.a *= look.alpha;
      Picture(*item, CurrentSprite(node.skeleton, node.animator, own), picture.center(),
              picture.size, color);
    }
  }
  if (const Slider* slider = node.slider; slider && slider->enabled()) {
    const Color color{1, 1, 1, look.alpha};
    if (!slider->backSprite().empty())
      if (DrawItem* item = NextClipped(above, box, layer, order))
        Picture(*item, slider->back_.Get(slider->backSprite()), box.center(), box.size, color);
    const float width = box.size.x * slider->Fraction();
    if (!slider->fillSprite().empty() && width > 0)
      if (DrawItem* item = NextClipped(above, box, layer, order))
        Picture(*item, slider->fill_.Get(slider->fillSprite()),
                {box.min.x + width * 0.5f, box.min.y + box.size.y * 0.5f}, {width, box.size.y},
                color);
  }
  if (const Text* text = node.text; text && text->enabled())
    if (DrawItem* item = NextClipped(above, box, layer, order)) {
      item->kind = DrawItem::Kind::Text;
      item->space = DrawItem::Space::Canvas;
      item->sprite = {};
      item->text.assign(text->text());  // keeps the storage of earlier frames
      item->center = box.center();
      item->size = box.size;
      item->rotation = 0;
      item->flipX = false;
      item->color = text->color();
      item->color.a *= look.alpha;
      item->fontSize = text->fontSize() * look.scale.y;
      item->align = static_cast<int>(text->align());
      item->wrap = text->wrap();
      item->shrink = text->shrinkToFit();
    }
}

// A canvas is drawn depth first. Each rectangle is worked out inside its parent's, handed down
// with the looks and masks above it. An inactive object, or a look that shrinks to nothing,
// hides all it holds; the root's own scale is its place in the world, not a look.
void RenderList::AddCanvasTree(const CanvasTree& tree, const Canvas& canvas, int layer) {
  const GameObject& root = canvas.gameObject();
  const Placed outside{{{0, 0}, canvas.referenceSize}, {}};
  placed_.resize(tree.nodes.size());
  int order = 0;
  for (std::uint32_t i = 0; i < tree.nodes.size();) {
    const CanvasNode& node = tree.nodes[i];
    if (!node.object->activeSelf()) {
      i = node.end;
      continue;
    }
    const Placed& parent = i == 0 ? outside : placed_[node.parent];
    Placed& at = placed_[i];
    at = parent;
    if (node.rect) {
      at.here = node.canvas ? Rect{{0, 0}, node.object->GetComponent<Canvas>()->referenceSize}
                            : node.rect->LaidOutIn(parent.here);
      const Vec3 own = i == 0 ? Vec3{1, 1, 1} : node.object->localScale();
      at.look = parent.look.Inner(node.animator, own, node.mask && node.mask->enabled(), at.here);
      if (at.look.scale.x == 0 || at.look.scale.y == 0) {
        i = node.end;
        continue;
      }
      AddCanvasNode(node, at, parent.look, layer, order);
    }
    if (node.particles && node.particles->enabled())
      AddCanvasParticles(*node.particles, root, at.look.alpha, layer, order);
    ++i;
  }
}

void RenderList::AddCanvas(const Canvas& canvas) {
  const GameObject* parent = canvas.gameObject().parent();
  if (parent && parent->GetComponentInParent<Canvas>()) return;  // drawn with its root
  CanvasTree& tree = trees_[&canvas];
  if (tree.changed) {
    tree.nodes.clear();
    Flatten(canvas.gameObject(), 0, tree.nodes);
    Watch(tree);
    tree.changed = false;
    tree.stale = true;
  }
  const int layer = canvas.sortingOrder < 0 ? canvas.sortingOrder - 1 : canvas.sortingOrder + 1;
  if (!Moving(tree) && !tree.stale) {
    Replay(tree, layer);
    return;
  }
  const std::size_t first = keys_.size();
  AddCanvasTree(tree, canvas, layer);
  Keep(tree, first);
}

// Items come in sequence order. A canvas's items come together and already in order, so the
// canvases are only put in layer order; the world sprites alone are sorted.
void RenderList::SortKeys() {
  const std::uint64_t world_layer = SortKey(0, 0, 0) >> 48;
  world_.clear();
  runs_.clear();
  for (std::uint32_t i = 0; i < keys_.size(); ++i) {
    const std::uint64_t layer = keys_[i].order >> 48;
    if (layer == world_layer) {
      world_.push_back(keys_[i]);
    } else if (runs_.empty() || runs_.back().end != i || runs_.back().layer != layer ||
               keys_[i].order < keys_[i - 1].order) {  // a canvas starts its orders again
      runs_.push_back({layer, i, i + 1});
    } else {
      runs_.back().end = i + 1;
    }
  }
  // World sprites: the key ends in the sequence, so equal orders keep the order made in.
  if (!std::is_sorted(world_.begin(), world_.end(), EarlierKey))
    std::sort(world_.begin(), world_.end(), EarlierKey);
  sorted_.resize(keys_.size());
  // Canvases behind the world, the world, canvases in front; canvases of one layer interleave
  // by order, as a full sort would put them.
  std::sort(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.begin < b.begin;
  });
  std::size_t out = 0;
  std::size_t r = 0;
  auto place_runs = [&](bool behind) {
    while (r < runs_.size() && (runs_[r].layer < world_layer) == behind) {
      const std::size_t from = out;
      const std::uint64_t layer = runs_[r].layer;
      int canvases = 0;
      for (; r < runs_.size() && runs_[r].layer == layer; ++r, ++canvases)
        for (std::uint32_t i = runs_[r].begin; i < runs_[r].end; ++i) sorted_[out++] = keys_[i];
      if (canvases > 1)
        std::sort(sorted_.begin() + static_cast<std::ptrdiff_t>(from),
                  sorted_.begin() + static_cast<std::ptrdiff_t>(out), EarlierKey);
    }
  };
  place_runs(true);
  for (const Key& k : world_) sorted_[out++] = k;
  place_runs(false);
  keys_.swap(sorted_);
}

void RenderList::Build(const Engine& engine) {
  CompactSources();
  staged_ = 0;
  keys_.clear();
  constexpr std::size_t kAhead = 4;  // over many sprites the list waits on memory
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    if (i + kAhead < sources_.size()) __builtin_prefetch(sources_[i + kAhead].component);
    if (i + kAhead / 2 < sources_.size())
      __builtin_prefetch(sources_[i + kAhead / 2].component->owner_);
    const Component& c = *sources_[i].component;
    if (c.Is<SpriteRenderer>()) {
      AddSprite(static_cast<const SpriteRenderer&>(c));
    } else if (c.Is<ParticleSystem>()) {
      const auto& system = static_cast<const ParticleSystem&>(c);
      if (RootCanvasOf(system.gameObject())) continue;  // drawn with its canvas
      AddParticles(
          system, DrawItem::Space::World, [](Vec2 world) { return world; }, system.size, 1, 0,
          system.sortingOrder);
    } else {
      AddCanvas(static_cast<const Canvas&>(c));
    }
  }
  SortKeys();
  // Mostly the items were found in drawing order already: then they change places whole.
  bool found_in_order = true;
  for (std::size_t i = 0; i < keys_.size() && found_in_order; ++i)
    found_in_order = keys_[i].index == i;
  if (found_in_order) {
    items_.swap(staging_);
    items_.resize(keys_.size());
  } else {
    items_.resize(keys_.size());
    for (std::size_t i = 0; i < keys_.size(); ++i) items_[i] = staging_[keys_[i].index];
  }
  PlaceWorldItems(engine);
}

// The camera's view is a straight scaling of the world, so two points give it; the device's
// pixels are then taken to the canvas's (CanvasSizeFor the device's screen).
void RenderList::PlaceWorldItems(const Engine& engine) {
  const Camera* camera = engine.MainCamera();
  if (!camera) {
    std::erase_if(items_,
                  [](const DrawItem& item) { return item.space == DrawItem::Space::World; });
    return;
  }
  const Vec2 device = engine.device().ScreenSize();
  const Vec2 canvas = CanvasSizeFor(device);
  const Vec2 to_reference{device.x >= 1 ? canvas.x / device.x : 1,
                          device.y >= 1 ? canvas.y / device.y : 1};
  const Vec3 origin = camera->WorldToScreenPoint({0, 0, 0});
  const Vec3 one = camera->WorldToScreenPoint({1, 1, 0});
  const Vec2 at{origin.x * to_reference.x, origin.y * to_reference.y};
  const Vec2 per_unit{(one.x - origin.x) * to_reference.x, (one.y - origin.y) * to_reference.y};
  const float size_per_unit = camera->pixelsPerUnit();
  for (DrawItem& item : items_) {
    if (item.space != DrawItem::Space::World) continue;
    item.center = {at.x + item.center.x * per_unit.x, at.y + item.center.y * per_unit.y};
    item.size = {item.size.x * size_per_unit * to_reference.x,
                 item.size.y * size_per_unit * to_reference.y};
  }
}

}  // namespace eng
