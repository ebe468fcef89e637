// User-interface widgets on a canvas: anchored rectangles, text and images. Canvas units are
// those of the reference screen (720 across, 1280 high or taller on a tall screen), origin at the
// bottom left, y up.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/drawn_field.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/reference_screen.h"
#include "platform/sprite_name.h"

namespace eng {

class Camera;
class GameObject;

struct Rect {
  Vec2 min, size;
  Vec2 center() const { return {min.x + size.x * 0.5f, min.y + size.y * 0.5f}; }
  Vec2 max() const { return min + size; }
  // Whether the two share some area (touching edges do not count).
  bool Overlaps(const Rect& o) const {
    return min.x < o.max().x && o.min.x < max().x && min.y < o.max().y && o.min.y < max().y;
  }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= min.x + size.x && p.y >= min.y && p.y <= min.y + size.y;
  }
};

// Root of a user interface. Its drawing-layer name is also read by the game as a state.
// A canvas shown over a camera (`worldCamera`) also lies in the world: its object is kept over
// the camera's view, its local origin at the canvas centre and one local unit a canvas unit.
// So the objects under it have world sizes (shapes, particles), and a widget anchored at the
// canvas centre is drawn where its object stands in the world. The root's own scale is that
// placement, not a look: it does not shrink what the canvas shows.
class Canvas final : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;                   // below 0 is drawn behind the world, 0 and above in front
  Vec2 referenceSize = kReferenceScreen;  // kept to CanvasSizeFor the device's screen
  Ref<Camera> worldCamera;

  void OnEnabled() override;
  void OnDisabled() override;
  // Its size follows the device's screen, and it keeps its place over its camera.
  void OnFrame() override;

 private:
  void PlaceOverCamera();
};

// A rectangle placed by anchors, pivot and anchored position inside its parent's, and moved by
// its object's local position (canvas units).

class RectTransform final : public Component {
 public:
  Vec2 anchorMin() const { return anchor_min_; }
  Vec2 anchorMax() const { return anchor_max_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchored_position_; }
  Vec2 sizeDelta() const { return size_delta_; }
  void SetAnchorMin(Vec2 v) { SetDrawn(*this, anchor_min_, v); }
  void SetAnchorMax(Vec2 v) { SetDrawn(*this, anchor_max_, v); }
  // Both anchors at once.
  void SetAnchors(Vec2 min, Vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
  }
  void SetPivot(Vec2 v) { SetDrawn(*this, pivot_, v); }
  void SetAnchoredPosition(Vec2 v) { SetDrawn(*this, anchored_position_, v); }
  void SetSizeDelta(Vec2 v) { SetDrawn(*this, size_delta_, v); }

  // The rectangle in canvas units; a canvas root covers the whole reference screen.
  Rect CanvasRect() const;
  Vec2 rectSize() const { return CanvasRect().size; }
  // The rectangle inside its parent's rectangle `outer`.
  Rect RectWithin(const Rect& outer) const;
  // The same for an object known to hold no canvas.
  Rect LaidOutIn(const Rect& outer) const;

 private:
  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchored_position_;
  Vec2 size_delta_{100, 100};
};

// Its rectangle clips what its children draw, and where they can be touched.
class RectMask final : public Component {};

// Lets pointer rays pass through its object and everything under it while `blocksRaycasts` is
// false: what lies below is found instead. While `interactable` is false the rays still stop
// there, but its buttons take no presses: a touch on them does nothing.
class CanvasGroup final : public Component {
 public:
  bool blocksRaycasts = true;
  bool interactable = true;
};
// Whether a group at or above `object` lets rays through it (its buttons take no presses).
bool RaysPassThrough(const GameObject& object);
// Whether every group at or above `object` is interactable.
bool GroupsInteractable(const GameObject& object);

// The canvas of a screen of this size: 720 units across, and as high as the screen's shape makes
// it from 1280 (the reference shape, and anything wider) up to kTallestCanvas; a screen taller
// still shows that canvas across its width. A screen of no size has the reference canvas.
inline constexpr float kTallestCanvas = 1680;
Vec2 CanvasSizeFor(Vec2 screen_size);
// A screen point (pixels from the bottom left) in canvas units, and back.
Vec2 ScreenToCanvas(Vec2 screen, Vec2 screen_size);
Vec2 CanvasToScreen(Vec2 canvas, Vec2 screen_size);
// The canvas root above (or at) `object`, or nullptr.
Canvas* RootCanvasOf(const GameObject& object);
// The world point under a screen point on the plane of `rect`: through `camera` when one is
// given, else through the transform of the rectangle's canvas. False when there is no way
// (no camera and no canvas, or a screen without size).
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen,
                                        const Camera* camera, Vec3& world);

class Text final : public Component {
 public:
  enum class Align { Left, Center, Right };
  const std::string& text() const { return text_; }
  float fontSize() const { return font_size_; }
  Color color() const { return color_; }
  Align align() const { return align_; }
  bool wrap() const { return wrap_; }                  // breaks into lines that fit its width
  bool shrinkToFit() const { return shrink_to_fit_; }  // smaller when a line would overrun
  void SetText(std::string_view text) { SetDrawn(*this, text_, text); }
  void SetFontSize(float size) { SetDrawn(*this, font_size_, size); }
  void SetColor(Color color) { SetDrawn(*this, color_, color); }
  void SetAlign(Align align) { SetDrawn(*this, align_, align); }
  void SetWrap(bool wrap) { SetDrawn(*this, wrap_, wrap); }
  void SetShrinkToFit(bool shrink) { SetDrawn(*this, shrink_to_fit_, shrink); }

 private:
  std::string text_;
  float font_size_ = 40;
  Color color_;
  Align align_ = Align::Center;
  bool wrap_ = false;
  bool shrink_to_fit_ = false;
};

class Image final : public Component {
 public:
  const std::string& sprite() const { return sprite_; }
  Color color() const { return color_; }
  void SetSprite(std::string_view sprite) { SetDrawn(*this, sprite_, sprite); }
  void SetColor(Color color) { SetDrawn(*this, color_, color); }

  // Sizes its rectangle to the picture's own size, when the art declares one.
  void SetNativeSize();

 private:
  friend class RenderList;
  std::string sprite_;
  Color color_;
  mutable SpriteNameCache name_;
};

}  // namespace eng
