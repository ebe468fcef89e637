// The look of an item shop's Buy button, kept to what a tap on it would do: greyed while its
// item is stocked as high as a purchase may take it (a tap only bumps the count), and its price
// in a warm red while the brains saved fall short of it (a tap says so and opens the brain shop).
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class BuyLook : public eng::Component {
 public:
  static constexpr eng::Color kFace{1, 1, 1, 1};
  static constexpr eng::Color kGreyFace{0.45f, 0.45f, 0.5f, 0.9f};
  static constexpr eng::Color kShortPrice{1, 0.55f, 0.5f, 1};

  int price = 0;
  std::string_view key;  // the saved stock of its item
  eng::Ref<eng::Image> face;
  eng::Ref<eng::Text> priceText;

  void OnFrame() override;
};
