#include "platform/render_list.h"

#include <algorithm>
#include <cmath>

#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/skeleton.h"
#include "platform/slider.h"
#include "platform/sprite.h"
#include "platform/widgets.h"

namespace eng {
namespace {

// The picture an object shows now: its skeleton's animation, its animator's state, or its own.
std::string CurrentSprite(const GameObject& o, const std::string& own) {
  if (const auto* skeleton = o.GetComponent<SkeletonAnimation>())
    if (!skeleton->CurrentAnimation().empty())
      return skeleton->skeleton + "/" + skeleton->CurrentAnimation();
  if (const auto* animator = o.GetComponent<Animator>(); animator && !animator->sprite().empty())
    return animator->sprite();
  return own;
}

void Looks(const GameObject& o, float& scale, float& alpha) {
  scale = 1;
  alpha = 1;
  if (const auto* animator = o.GetComponent<Animator>(); animator && animator->controller) {
    scale = animator->scale();
    alpha = animator->alpha();
  }
}

struct Layered {
  int layer;
  int order;
  std::size_t sequence;
  DrawItem item;
};

void AddSprite(const SpriteRenderer& r, std::vector<Layered>& out) {
  const GameObject& o = r.gameObject();
  float scale, alpha;
  Looks(o, scale, alpha);
  Vec3 p = o.position();
  Vec3 s = o.lossyScale();
  DrawItem item;
  item.kind = DrawItem::Kind::Sprite;
  item.space = DrawItem::Space::World;
  item.sprite = CurrentSprite(o, r.sprite);
  item.center = {p.x, p.y};
  item.size = {std::fabs(r.size.x * s.x) * scale, std::fabs(r.size.y * s.y) * scale};
  item.rotation = o.rotation();
  item.flipX = s.x < 0;
  item.color = r.color;
  item.color.a *= alpha;
  out.push_back({0, r.sortingOrder, out.size(), std::move(item)});
}

DrawItem CanvasPicture(std::string sprite, Vec2 center, Vec2 size, Color color) {
  DrawItem item;
  item.space = DrawItem::Space::Canvas;
  item.sprite = std::move(sprite);
  item.center = center;
  item.size = size;
  item.color = color;
  return item;
}

// The back of the bar over its whole rectangle, then the filled part from the left.
void AddSlider(const Slider& slider, const Rect& r, int layer, std::vector<Layered>& out,
               int& order) {
  if (!slider.backSprite.empty())
    out.push_back(
        {layer, order++, out.size(), CanvasPicture(slider.backSprite, r.center(), r.size, {})});
  const float width = r.size.x * slider.Fraction();
  if (slider.fillSprite.empty() || width <= 0) return;
  const Vec2 center{r.min.x + width * 0.5f, r.min.y + r.size.y * 0.5f};
  out.push_back({layer, order++, out.size(),
                 CanvasPicture(slider.fillSprite, center, {width, r.size.y}, {})});
}

// A canvas is drawn depth first: later children in front of earlier ones and their parents.
void AddCanvasTree(const GameObject& o, int layer, std::vector<Layered>& out, int& order) {
  if (!o.activeSelf()) return;
  const auto* rect = o.GetComponent<RectTransform>();
  float scale, alpha;
  Looks(o, scale, alpha);
  if (rect) {
    Rect r = rect->CanvasRect();
    Vec2 size{r.size.x * scale, r.size.y * scale};
    if (const auto* image = o.GetComponent<Image>(); image && image->enabled()) {
      DrawItem item =
          CanvasPicture(CurrentSprite(o, image->sprite), r.center(), size, image->color);
      item.color.a *= alpha;
      out.push_back({layer, order++, out.size(), std::move(item)});
    }
    if (const auto* slider = o.GetComponent<Slider>(); slider && slider->enabled())
      AddSlider(*slider, r, layer, out, order);
    if (const auto* text = o.GetComponent<Text>(); text && text->enabled()) {
      DrawItem item;
      item.kind = DrawItem::Kind::Text;
      item.space = DrawItem::Space::Canvas;
      item.text = text->text;
      item.center = r.center();
      item.size = size;
      item.color = text->color;
      item.color.a *= alpha;
      item.fontSize = text->fontSize * scale;
      item.align = static_cast<int>(text->align);
      out.push_back({layer, order++, out.size(), std::move(item)});
    }
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) AddCanvasTree(o.Child(i), layer, out, order);
}

}  // namespace

void RenderList::Build(const Engine& engine) {
  std::vector<Layered> layered;
  for (const Component* c : engine.componentsInOrder()) {
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(c)) {
      AddSprite(*sprite, layered);
    } else if (const auto* canvas = dynamic_cast<const Canvas*>(c)) {
      const GameObject* parent = canvas->gameObject().parent();
      if (parent && parent->GetComponentInParent<Canvas>()) continue;  // drawn with its root
      int order = 0;
      AddCanvasTree(canvas->gameObject(),
                    canvas->sortingOrder < 0 ? canvas->sortingOrder - 1 : canvas->sortingOrder + 1,
                    layered, order);
    }
  }
  std::stable_sort(layered.begin(), layered.end(), [](const Layered& a, const Layered& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.order < b.order;
  });
  items_.clear();
  items_.reserve(layered.size());
  for (auto& l : layered) items_.push_back(std::move(l.item));
}

}  // namespace eng
