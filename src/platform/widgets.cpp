/*
 * Lays out widget rectangles, converts points between screen pixels, canvas units and the world,
 * and keeps each canvas fitted to the device's screen. Layout goes from the outside in: a canvas
 * gives the outermost rectangle, and each RectTransform below is placed inside the one above it.
 * The point conversions and Canvas::OnFrame both take the canvas size from CanvasSizeFor, so
 * touches and layout agree on it.
 */
#include "platform/widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/reference_screen.h"

namespace eng {

Rect RectTransform::CanvasRect() const {
  if (const auto* canvas = gameObject().GetComponent<Canvas>())
    return {{0, 0}, canvas->referenceSize};
  const GameObject* parent = gameObject().parent();
  const RectTransform* parent_rect =
      parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
  // Nothing is kept between calls: each one climbs the chain again up to a canvas, or to the
  // reference screen when there is none. A walk that already holds the outer rectangle can call
  // RectWithin and spare the climb.
  return RectWithin(parent_rect ? parent_rect->CanvasRect() : Rect{{0, 0}, kReferenceScreen});
}

Rect RectTransform::RectWithin(const Rect& outer) const {
  if (const auto* canvas = gameObject().GetComponent<Canvas>())
    return {{0, 0}, canvas->referenceSize};
  return LaidOutIn(outer);
}

Rect RectTransform::LaidOutIn(const Rect& outer) const {
  Vec2 lo{outer.min.x + anchor_min_.x * outer.size.x, outer.min.y + anchor_min_.y * outer.size.y};
  Vec2 hi{outer.min.x + anchor_max_.x * outer.size.x, outer.min.y + anchor_max_.y * outer.size.y};
  // The size delta is added to the span between the anchors. With both anchors at one point it is
  // the whole size; with anchors 0 and 1 across 720 units, a delta of -40 gives a width of 680.
  Vec2 size{hi.x - lo.x + size_delta_.x, hi.y - lo.y + size_delta_.y};
  const Vec3 moved = gameObject().localPosition();
  // The pivot is first placed on the anchor span, then the rectangle is hung around it. In the
  // stretched case above with a pivot of 0.5, it stands at 360 and the left edge at 360 - 340 =
  // 20.
  Vec2 pivot_at{lo.x + (hi.x - lo.x) * pivot_.x + anchored_position_.x + moved.x,
                lo.y + (hi.y - lo.y) * pivot_.y + anchored_position_.y + moved.y};
  return {{pivot_at.x - size.x * pivot_.x, pivot_at.y - size.y * pivot_.y}, size};
}

Vec2 CanvasSizeFor(Vec2 screen_size) {
  constexpr float kWide = kReferenceScreen.x, kHigh = kReferenceScreen.y;
  // Written as a negated test so that a NaN size also gets the reference canvas.
  if (!(screen_size.x > 0 && screen_size.y > 0)) return {kWide, kHigh};
  // Whole units, so that a round's recorded screen is the one it was played on.
  const float high = std::round(kWide * screen_size.y / screen_size.x);
  // A 1080 x 2400 screen gives 720 x 1600. A 1920 x 1080 one would give a height of 405 and is
  // raised to 1280, so there the two axes have different scales.
  return {kWide, std::clamp(high, kHigh, kTallestCanvas)};
}

Vec2 ScreenToCanvas(Vec2 screen, Vec2 screen_size) {
  if (screen_size.x <= 0 || screen_size.y <= 0) return screen;
  const Vec2 canvas = CanvasSizeFor(screen_size);
  return {screen.x * canvas.x / screen_size.x, screen.y * canvas.y / screen_size.y};
}

Vec2 CanvasToScreen(Vec2 canvas_point, Vec2 screen_size) {
  if (screen_size.x <= 0 || screen_size.y <= 0) return canvas_point;
  const Vec2 canvas = CanvasSizeFor(screen_size);
  return {canvas_point.x * screen_size.x / canvas.x, canvas_point.y * screen_size.y / canvas.y};
}

void Image::SetNativeSize() {
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (!rect) return;
  // A picture without a declared size leaves the rectangle as it was. The size delta equals the
  // final size only while the anchors coincide.
  if (const std::optional<Vec2> size = engine().PictureSize(sprite_)) rect->SetSizeDelta(*size);
}

Canvas* RootCanvasOf(const GameObject& object) {
  Canvas* root = nullptr;
  // The climb does not stop at the first canvas: each one found higher up replaces the last, so
  // nested canvases yield the outermost.
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* canvas = o->GetComponent<Canvas>()) root = canvas;
  return root;
}

bool RaysPassThrough(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->blocksRaycasts) return true;
  return false;
}

bool GroupsInteractable(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->interactable) return false;
  return true;
}

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen,
                                        const Camera* camera, Vec3& world) {
  const GameObject& plane = rect.gameObject();
  const Vec2 size = plane.engine().device().ScreenSize();
  if (size.x <= 0 || size.y <= 0) return false;
  if (camera) {
    const Vec3 at = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The camera gives x and y only; the depth is that of the rectangle's own object.
    world = {at.x, at.y, plane.position().z};
    return true;
  }
  const Canvas* canvas = RootCanvasOf(plane);
  if (!canvas) return false;
  const Vec2 point = ScreenToCanvas(screen, size);
  // Canvas points count from the bottom left but the canvas object's origin is its centre, so on a
  // 720 x 1280 canvas the point (0, 0) becomes the local point (-360, -640).
  const Vec2 centre = canvas->referenceSize * 0.5f;
  world = canvas->gameObject().TransformPoint({point.x - centre.x, point.y - centre.y, 0});
  world.z = plane.position().z;
  return true;
}

}  // namespace eng

namespace eng {

void Canvas::OnEnabled() {
  engine().drawList().Add(*this);
  // Run at once, so the canvas has its size and place without waiting for its next frame.
  OnFrame();
}
void Canvas::OnDisabled() {
  engine().drawList().Drop(*this);
}

void Canvas::OnFrame() {
  // The size has to be settled first, because PlaceOverCamera divides by it.
  SetDrawn(*this, referenceSize, CanvasSizeFor(engine().device().ScreenSize()));
  PlaceOverCamera();
}

// The canvas covers the whole screen at the camera's scale, so that its widgets and the world
// meet wherever they are drawn, also outside the camera's part of the screen.
void Canvas::PlaceOverCamera() {
  const Camera* camera = worldCamera.get();
  if (!camera) return;
  GameObject& self = gameObject();
  Vec2 screen = engine().device().ScreenSize();
  // At least one pixel each way, so a screen without size cannot bring the scale down to zero.
  screen = {screen.x >= 1 ? screen.x : 1, screen.y >= 1 ? screen.y : 1};
  const Vec3 centre = camera->ScreenToWorldPoint({screen.x / 2, screen.y / 2, 0});
  const Vec3 place{centre.x, centre.y, 0};
  const float unit = camera->pixelsPerUnit();
  // World units per canvas unit: 1080 pixels over 720 units at 100 pixels per world unit give
  // 0.015.
  const Vec3 scale{screen.x / referenceSize.x / unit, screen.y / referenceSize.y / unit, 1};
  // Only real changes move it: every move makes the physics look at its shapes again.
  if (self.position() != place) self.SetPosition(place);
  if (self.localScale() != scale) self.SetLocalScale(scale);
}

}  // namespace eng
