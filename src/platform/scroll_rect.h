// A view a finger scrolls. Dragging inside its rectangle moves `content`, a child rectangle
// anchored at the view's top-left corner, along the allowed axis and within the content's
// bounds; a finger that moves farther than `dragThreshold` scrolls instead of pressing the
// button it went down on. With `pageSize` set the view settles on whole pages (a quick flick
// turns one); otherwise it glides on after the finger lifts and slows down.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/widgets.h"

namespace eng {

struct Touch;

class ScrollRect final : public Component {
 public:
  Ref<RectTransform> content;
  bool horizontal = false;  // scrolls across; otherwise up and down
  float pageSize = 0;       // 0: free scrolling
  float dragThreshold = 14;

  ScrollRect();

  // How far the content is scrolled from its start, 0 to maxScroll().
  float scroll() const { return scroll_; }
  float maxScroll() const;
  // Pages (with a page size): the one shown or being turned to, and how many there are.
  int page() const;
  int pageCount() const;
  // Turns to a page (clamped); the actions "NextPage" and "PreviousPage" turn one.
  void ShowPage(int page);
  // Jumps there at once.
  void SetScroll(float scroll);

  void OnEnabled() override;
  void OnFrame() override;

 private:
  // How far a finger's move pulls the content back towards its start.
  float Along(Vec2 v) const { return horizontal ? v.x : -v.y; }
  void Follow(const Touch& touch, float dt);
  void Lift();
  void Settle(float dt);
  void Apply();

  int finger_ = -1;  // the finger on the view, -1 for none
  bool dragging_ = false;
  Vec2 start_;  // where the finger went down, canvas units
  float startScroll_ = 0;
  float scroll_ = 0;
  float velocity_ = 0;  // units a second, along the axis
  int targetPage_ = 0;
};

}  // namespace eng
