// A framed panel as a rule: every picture and button it holds lies on its face, inside the
// wooden frame, and the face leaves no empty band under them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/widgets.h"

namespace tt_test {

// The face of a panel whose picture of `art_width` has a frame `art_border` wide on each side.
inline eng::Rect PanelFace(const eng::Rect& panel, float art_width, float art_border) {
  const float border = panel.size.x * art_border / art_width;
  return {panel.min + eng::Vec2{border, border}, panel.size - eng::Vec2{2 * border, 2 * border}};
}

// The pieces under `o` with a picture or a button, deepest too, shown or not, but for those
// named `crest` (which stand on the frame by design) and theirs. A text's rectangle is wider
// than its letters, so texts are left to the look.
inline void CollectPieces(const eng::GameObject& o, const std::string& crest,
                          std::vector<const eng::RectTransform*>& out) {
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    const eng::GameObject& child = o.Child(i);
    if (child.name() == crest) continue;
    if (!child.GetComponent<eng::Text>())
      if (const auto* rect = child.GetComponent<eng::RectTransform>()) out.push_back(rect);
    CollectPieces(child, crest, out);
  }
}

inline void ExpectInsideFrame(const eng::Rect& face,
                              const std::vector<const eng::RectTransform*>& pieces) {
  ASSERT_FALSE(pieces.empty());
  for (const eng::RectTransform* piece : pieces) {
    const eng::Rect r = piece->CanvasRect();
    const std::string& name = piece->gameObject().name();
    EXPECT_GE(r.min.x, face.min.x) << name << " over the left of the frame";
    EXPECT_LE(r.max().x, face.max().x) << name << " over the right of the frame";
    EXPECT_GE(r.min.y, face.min.y) << name << " over the foot of the frame";
    EXPECT_LE(r.max().y, face.max().y) << name << " over the top of the frame";
  }
}

// The pictures and buttons right under `panel` (not what they hold, not `crest`) touch none of
// the others: rows of a list, say, stay clear of each other and of the buttons under them.
inline void ExpectApart(const eng::GameObject& panel, const std::string& crest) {
  std::vector<const eng::RectTransform*> pieces;
  for (std::size_t i = 0; i < panel.childCount(); ++i) {
    const eng::GameObject& child = panel.Child(i);
    if (child.name() != crest && !child.GetComponent<eng::Text>())
      if (const auto* rect = child.GetComponent<eng::RectTransform>()) pieces.push_back(rect);
  }
  for (std::size_t i = 0; i < pieces.size(); ++i)
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      EXPECT_FALSE(pieces[i]->CanvasRect().Overlaps(pieces[j]->CanvasRect()))
          << pieces[i]->gameObject().name() << " touches " << pieces[j]->gameObject().name();
}

// The lowest of `pieces` stands within `slack` of the face's foot.
inline void ExpectNoEmptyFoot(const eng::Rect& face,
                              const std::vector<const eng::RectTransform*>& pieces, float slack) {
  ASSERT_FALSE(pieces.empty());
  float lowest = pieces.front()->CanvasRect().min.y;
  for (const eng::RectTransform* piece : pieces)
    lowest = std::min(lowest, piece->CanvasRect().min.y);
  EXPECT_LE(lowest - face.min.y, slack) << "an empty band under the pieces";
}

}  // namespace tt_test
