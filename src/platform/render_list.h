// What a front end draws this frame: plain items in drawing order. The game never draws.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/canvas_look.h"
#include "platform/math.h"
#include "platform/sprite_name.h"
#include "platform/widgets.h"

namespace eng {

struct AnimationController;
class Animator;
class Button;
class Engine;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class Slider;
class SpriteRenderer;

struct DrawItem {
  enum class Kind { Sprite, Text };
  // Where it comes from: the world, seen through the main camera, or a canvas. Either way it
  // is placed in pixels of the reference screen, y up.
  enum class Space { World, Canvas };
  Kind kind = Kind::Sprite;
  Space space = Space::World;
  SpriteName sprite;  // art name for sprites
  std::string text;   // for text
  Vec2 center;
  Vec2 size;           // for text: the box it is laid out in
  float rotation = 0;  // degrees, counter-clockwise
  bool flipX = false;
  Color color;
  float fontSize = 0;
  int align = 1;        // 0 left, 1 centre, 2 right
  bool wrap = false;    // text broken into lines as wide as the box
  bool shrink = false;  // text drawn smaller where it would overrun the box
  // Canvas items under a mask are drawn only inside its rectangle.
  bool clipped = false;
  Vec2 clipMin, clipSize;

  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

class RenderList {
 public:
  // Frame step: every visible sprite, image and text of the engine, back to front. World
  // sprites by sorting order, canvases by their order and each canvas depth first; ties keep
  // the order in which the drawing components were made. With no main camera nothing shows
  // the world, and no world item is listed.
  void Build(const Engine& engine);
  const std::vector<DrawItem>& items() const { return items_; }

  // World sprites, particle systems and canvases announce themselves while they are switched
  // on.
  void Add(Component& source);
  void Drop(Component& source);
  // The canvases switched on now, in the order they were made.
  const std::vector<const Canvas*>& canvases() const { return canvases_; }
  // The entries held: those switched on, and switched-off ones not yet closed up.
  std::size_t held() const { return sources_.size(); }
  // Objects or components were added, removed or put in another order at or under `object`:
  // the canvases above it look at what they hold again.
  void TreeChanged(const GameObject& object);
  // Something drawn at `object` changed (a widget's field, an object's activity, place or
  // scale): the canvases above it lay their items out again. Until then a canvas hands on the
  // items it laid out last, unless an animation under it moves or its particles fly.
  void ContentChanged(const GameObject& object);

 public:
  struct Key {
    std::uint64_t order;  // layer, order and sequence in one sortable number
    std::uint32_t index;  // into staging_
  };

 private:
  struct Source {
    Component* component;  // a SpriteRenderer, a ParticleSystem or a Canvas
    std::uint64_t serial;  // creation order
  };
  // An object of a canvas, depth first, with the components that draw or shape it.
  struct CanvasNode {
    const GameObject* object;
    std::uint32_t parent;  // its index, or the node's own for the root
    std::uint32_t end;     // one past its last descendant
    bool canvas = false;   // it holds a canvas: its rectangle is the reference screen's
    const RectTransform* rect = nullptr;
    const Animator* animator = nullptr;
    const SkeletonAnimation* skeleton = nullptr;
    const Image* image = nullptr;
    const Slider* slider = nullptr;
    const Text* text = nullptr;
    const Button* button = nullptr;
    const RectMask* mask = nullptr;
    const ParticleSystem* particles = nullptr;
  };
  // An animated node. An animator tells of the changes of its looks as it plays; its controller
  // and a skeleton's picture are looked at each frame.
  struct Watched {
    const Animator* animator;
    const SkeletonAnimation* skeleton;
    const AnimationController* controller = nullptr;  // when last looked at
    SpriteName picture;                               // the skeleton's, when last looked at
  };
  // A root canvas's objects, kept until something is added, removed or reordered under it, and
  // the items laid out from them, kept until something they are made from changes.
  struct CanvasTree {
    std::vector<CanvasNode> nodes;
    std::vector<Watched> animated;
    std::vector<const ParticleSystem*> particles;
    std::vector<DrawItem> items;
    std::vector<int> orders;  // of the items
    bool changed = true;      // the nodes are made again
    bool stale = true;        // the items are laid out again
    bool flying = false;      // particles were drawn last time
  };
  // Where a node was laid out this frame: its rectangle and its look.
  struct Placed {
    Rect here;
    CanvasLook look;
  };
  DrawItem& Next(int layer, int order);
  void AddSprite(const SpriteRenderer& r);
  static void Flatten(const GameObject& o, std::uint32_t parent, std::vector<CanvasNode>& nodes);
  // The animations and particle systems of a tree's nodes.
  static void Watch(CanvasTree& tree);
  // Whether an animator's controller or a skeleton's picture under the canvas changed, or
  // particles fly, since it was last looked at.
  static bool Moving(CanvasTree& tree);
  // The tree's items from `first` of this frame's keys are kept; the kept ones are listed again.
  void Keep(CanvasTree& tree, std::size_t first);
  void Replay(const CanvasTree& tree, int layer);
  // Marks the trees of the canvases at and above `object`.
  void MarkAbove(const GameObject& object, bool CanvasTree::*flag);
  void AddCanvasTree(const CanvasTree& tree, const Canvas& canvas, int layer);
  // The items of one laid-out node.
  void AddCanvasNode(const CanvasNode& node, const Placed& at, const CanvasLook& above, int layer,
                     int& order);
  void AddCanvasParticles(const ParticleSystem& system, const GameObject& root, float alpha,
                          int layer, int& order);
  template <class Place>
  void AddParticles(const ParticleSystem& system, DrawItem::Space space, Place place, float size,
                    float alpha, int layer, int order);
  // Canvas items are drawn clipped by the masks of `look`, and not at all when outside them.
  DrawItem* NextClipped(const CanvasLook& look, const Rect& box, int layer, int& order);
  void AddCanvas(const Canvas& canvas);
  // World items from world units to reference pixels, as the main camera shows them.
  void PlaceWorldItems(const Engine& engine);
  void CompactSources();
  void SortKeys();

  std::vector<const Canvas*> canvases_;
  std::unordered_map<const Canvas*, CanvasTree> trees_;  // of the canvases switched on
  std::vector<Placed> placed_;                           // by node, for the tree being walked
  std::vector<Source> sources_;  // in creation order once compacted; dropped ones are null
  std::size_t dropped_ = 0;
  bool unordered_ = false;
  std::uint64_t newest_serial_ = 0;
  std::vector<DrawItem> staging_;  // this frame's items in the order they were found
  std::size_t staged_ = 0;
  std::vector<Key> keys_;
  std::vector<Key> sorted_;
  struct Run {  // the items of one canvas, together in keys_
    std::uint64_t layer;
    std::uint32_t begin, end;
  };
  std::vector<Key> world_;
  std::vector<Run> runs_;
  std::vector<DrawItem> items_;
};

}  // namespace eng
