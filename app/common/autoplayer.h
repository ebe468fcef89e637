// A simple player for demos and long runs: taps the lowest monster it may smash (or a pickup
// that counts in the scene), never the child nor one under the pause button, rests a finger on
// the huge boss until it is gone, and now and then drags an item from the item bar: a bomb on a
// cluster, lightning on a row, a meat lure before a crowd near the bottom. A dialog that holds
// the play back (a story dialog, say) it closes as a player would, with a tap on its button.
#pragma once

#include <optional>
#include <string_view>

#include "common/field_view.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace eng {
class Button;
class Engine;
class GameObject;
class Input;
}  // namespace eng

namespace app {

// The button of the dialog that holds the monsters back now, the one that lets them come; null
// when no dialog holds them, or while its buttons take no presses (it is still opening).
eng::Button* HoldingDialogButton(const eng::Engine& engine);

class Autoplayer {
 public:
  static constexpr int kFramesBetweenTaps = 14;

  // A slower player (more frames between taps) measures how hard a level is.
  explicit Autoplayer(int frames_between_taps = kFramesBetweenTaps)
      : framesBetweenTaps_(frames_between_taps) {}

  // Call before each frame: adds this frame's finger events to the engine's input.
  void Play(eng::Engine& engine);

 private:
  static constexpr int kTapFinger = 0;
  static constexpr int kHoldFinger = 1;
  static constexpr int kItemFinger = 2;
  static constexpr int kFramesBetweenItems = 150;
  static constexpr int kFramesBetweenItemLooks = 10;  // the field is looked over this often

  // A tap on the button, over two frames; true while it goes on.
  bool CloseDialog(eng::Engine& engine);
  // Whether a touch could land on a child, as seen at the start of a frame.
  class ChildGuard;
  void Tap(eng::Engine& engine, const ChildGuard& children);
  static eng::GameObject* Lowest(eng::Engine& engine, std::string_view tag, eng::GameObject* best,
                                 const ChildGuard& children);
  void Hold(eng::Engine& engine, const ChildGuard& children);
  void LiftAll(eng::Input& input);
  void UseItem(eng::Engine& engine, const ChildGuard& children);
  std::optional<ItemUse> ChooseItem(eng::Engine& engine);

  int framesBetweenTaps_;
  int frames_ = 0;
  bool tapping_ = false;
  eng::Vec2 tapped_at_;
  eng::ObjectRef held_;
  eng::Vec2 held_at_;
  int item_wait_ = 0;
  int item_step_ = 0;  // 0 free, 1 pressed on a button, 2 dragged to the drop point
  eng::Vec2 drop_at_;
  int next_kind_ = 0;
  bool closing_ = false;  // a finger is down on a dialog's button
  eng::Vec2 closing_at_;
};

}  // namespace app
