#include "scenes/item_bar.h"

#include <array>
#include <string>

#include "core/access_settings.h"
#include "core/tags.h"
#include "items/each_item.h"
#include "items/item_manager.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/particles.h"
#include "scenes/animations.h"
#include "scenes/hud_layout.h"
#include "scenes/play_field.h"
#include "scenes/widget_builders.h"
#include "ui/self_hide.h"

namespace {

using widgets::AddText;
using widgets::AddWidget;

// Layout, in reference-screen units: a row of large buttons above the bottom edge, kept to the
// middle of a taller bar.
constexpr eng::Vec2 kBottomCentre{0.5f, 0};
constexpr float kRowY = 100;
constexpr float kButtonGap = 190;
constexpr eng::Vec2 kButtonSize{150, 150};
constexpr eng::Vec2 kSlotSize{168, 168};
// The item's picture, dimmed, in its socket while the button is away (its item in use).
constexpr eng::Color kGhostTint{0.42f, 0.38f, 0.52f, 0.55f};
constexpr eng::Vec2 kCountAt{-10, 14};
constexpr eng::Vec2 kCountSize{66, 54};
constexpr float kCountFont = 34;
constexpr float kRewardX = 315;           // the reward button, at the right end of the row
constexpr eng::Vec2 kRewardSize{90, 90};  // 48 CSS pixels across on a phone
// The three buttons stand a little towards the far end from the reward button, so that its
// touch square stays clear of the last socket.
constexpr float kRowShift = -12;
// The strike's flash over the screen: one short fade, well under three a second.
constexpr float kStrikeFlashSeconds = 0.25f;
constexpr float kStrikeFlash = 0.5f;
constexpr float kSoftStrikeFlash = 0.18f;

const std::array<eng::AudioClip, 3> kDropClips{eng::AudioClip{"meat"}, eng::AudioClip{"lighting"},
                                               eng::AudioClip{"bomb"}};

struct Kind {
  const char* name;
  std::string_view tag;
  int chooseItem;
  float seconds;
};
constexpr Kind kKinds[] = {
    {"meat", tags::kMeatbtb, EachItem::kMeat, item_bar::kMeatSeconds},
    {"lighting", tags::kLightingbtb, EachItem::kLighting, item_bar::kLightingSeconds},
    {"bomb", tags::kBombbtb, EachItem::kBomb, item_bar::kBombSeconds},
};

// The button, on its socket over a dimmed copy of its picture that shows while the button is
// away. Its children: 0 the cover shown while the stock is empty, 1 the count.
EachItem& AddButton(eng::Engine& engine, eng::GameObject& canvas, const Kind& kind, float x,
                    float y) {
  const std::string name = kind.name;
  AddWidget(engine, canvas, name + "Slot", kBottomCentre, {x, y}, kSlotSize)
      .gameObject()
      .AddComponent<eng::Image>()
      .SetSprite("items/slot");
  auto& ghost = AddWidget(engine, canvas, name + "Ghost", kBottomCentre, {x, y}, kButtonSize)
                    .gameObject()
                    .AddComponent<eng::Image>();
  ghost.SetSprite("items/" + name);
  ghost.SetColor(kGhostTint);
  eng::GameObject& button =
      AddWidget(engine, canvas, name + "btb", kBottomCentre, {x, y}, kButtonSize).gameObject();
  button.SetTag(kind.tag);
  button.AddComponent<eng::Image>().SetSprite("items/" + name);
  eng::RectTransform& cover = AddWidget(engine, button, "Cover", {0, 0}, {0, 0}, {0, 0});
  cover.SetAnchorMax({1, 1});
  cover.gameObject().AddComponent<eng::Image>().SetSprite("items/cover");
  cover.gameObject().SetActive(false);
  eng::Text& count = AddText(engine, button, "Count", {1, 0}, kCountAt, kCountSize, kCountFont);
  count.gameObject().AddComponent<eng::Image>().SetSprite("items/count");
  button.AddComponent<eng::AudioSource>();
  auto& item = button.AddComponent<EachItem>();
  item.chooseItem = kind.chooseItem;
  item.timeDelaySetFalse = kind.seconds;
  item.audiClip = kDropClips;
  item.bombRadius = item_bar::kBombRadius;
  return item;
}

// The blast burst lent to a dropped bomb; hidden until then.
eng::GameObject& AddBombParticles(eng::Engine& engine) {
  eng::GameObject& burst = engine.CreateObject("BombParticles");
  auto& particles = burst.AddComponent<eng::ParticleSystem>();
  particles.sprite = "items/spark";
  particles.count = 28;
  particles.lifetime = 0.8f;
  particles.speed = 4.5f;
  particles.size = 0.4f;
  burst.SetActive(false);
  return burst;
}

// A pale flash over the whole screen at a lightning strike; fainter with less motion asked for.
eng::GameObject& AddStrikeFlash(eng::Engine& engine, eng::GameObject& canvas) {
  eng::RectTransform& rect = AddWidget(engine, canvas, "StrikeFlash", {0, 0}, {0, 0}, {0, 0});
  rect.SetAnchorMax({1, 1});
  eng::GameObject& flash = rect.gameObject();
  flash.AddComponent<eng::Image>().SetSprite("ui/strike_flash");
  flash.AddComponent<eng::CanvasGroup>().blocksRaycasts = false;
  const float alpha =
      access_settings::ReduceMotion(engine.prefs(), engine.device().PrefersLessMotion())
          ? kSoftStrikeFlash
          : kStrikeFlash;
  flash.AddComponent<eng::Animator>().controller = anims::Flash(kStrikeFlashSeconds, alpha);
  flash.AddComponent<SelfHide>();
  flash.SetActive(false);
  return flash;
}

// The reward button: a rewarded video whose reward is an item. It shows only while a video is
// ready (the advertising component looks after it by its tag).
eng::Button& AddRewardButton(eng::Engine& engine, eng::GameObject& canvas, EachItem& item, float y,
                             float side) {
  eng::GameObject& reward =
      AddWidget(engine, canvas, "RewardItem", kBottomCentre, {side * kRewardX, y}, kRewardSize)
          .gameObject();
  reward.SetTag(tags::kRewardHint);
  reward.AddComponent<eng::Image>().SetSprite("ui/video");
  auto& button = reward.AddComponent<eng::Button>();
  button.onClick = {{&item.gameObject(), "RewardClick"}};
  button.pressedScale = 0.9f;
  return button;
}

}  // namespace

namespace item_bar {

eng::Button& AddItemBar(eng::Engine& engine, const PlayField& field) {
  eng::GameObject& canvas = field.canvas;
  engine.CreateObject("ItemManager").AddComponent<ItemManager>();
  const float high = hud::FieldBandOn(eng::CanvasSizeFor(engine.device().ScreenSize()).y).bar;
  eng::RectTransform& back = AddWidget(engine, canvas, "ItemBarBack", kBottomCentre, {0, high / 2},
                                       {hud::kScreenWidth, high});
  back.gameObject().AddComponent<eng::Image>().SetSprite("ui/item_bar");
  KeepBadgesClearOf(field.touch, back);
  eng::GameObject& marker = engine.CreateObject("MeatEndedDrag");
  eng::GameObject& burst = AddBombParticles(engine);
  // The left-handed layout mirrors the row: the meat at the right, the reward button at the left.
  const float side = access_settings::LeftHand(engine.prefs()) ? -1.0f : 1.0f;
  const float row_y = kRowY + (high - hud::kBarHeight) / 2;
  std::array<EachItem*, 3> items{};
  for (std::size_t i = 0; i < items.size(); ++i)
    items[i] = &AddButton(engine, canvas, kKinds[i],
                          side * ((static_cast<float>(i) - 1) * kButtonGap + kRowShift), row_y);
  eng::Button& reward = AddRewardButton(engine, canvas, *items[0], row_y, side);
  items[0]->meatEndedDrag = &marker;
  items[2]->particleSystemBomb = &burst;
  items[1]->strikeFlash = &AddStrikeFlash(engine, canvas);
  for (EachItem* item : items) {
    item->currentMeatTxt = items[0]->gameObject().Child(1).GetComponent<eng::Text>();
    item->currentLightingTxt = items[1]->gameObject().Child(1).GetComponent<eng::Text>();
    item->currentBombTxt = items[2]->gameObject().Child(1).GetComponent<eng::Text>();
  }
  return reward;
}

}  // namespace item_bar
