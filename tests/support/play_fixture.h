// A headless play field for whole-behaviour tests: builds the scene "Level" (or another play
// scene), drives whole frames at 60 per second, and touches world points through the screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/disk_files.h"
#include "core/tags.h"
#include "platform/engine.h"
#include "scenes/monster_templates.h"

namespace tt_test {

// What the engine is lent: memory preferences, silent audio, a device whose clock moves only
// when told, and outside services answered by the test (no video is ready until told).
struct PlayServices {
  app::DiskFiles files;
  eng::FolderResources resources{files, TT_DATA_DIR};
  eng::MemoryPrefs prefs;
  eng::RecordingAudio audio;
  eng::HeadlessDevice device;
  eng::ScriptedAds ads;
  eng::FixedRemoteConfig remoteConfig;
  eng::RecordingHost host;
  eng::ScriptedStore store;
};

class PlayFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  PlayFixture();
  ~PlayFixture() override;

  // Loads a play scene ("Level" is loaded at start) and runs its first frame.
  void LoadPlayScene(std::string_view name);
  void Frames(int count = 1);
  // The wave speed the scene's spawner (found by its object tag) gives the monsters it releases.
  void SetWaveSpeed(int speed, std::string_view spawner_tag = tags::kReSpawm);
  void Seconds(float seconds);

  // Fingers at world points; each call is seen by the next frame.
  void Press(eng::Vec2 world, int finger = 0);
  void Drag(eng::Vec2 world, int finger = 0);
  void Lift(eng::Vec2 world, int finger = 0);
  // A press and a lift one frame apart, with the frames to see both.
  void Tap(eng::Vec2 world);
  // A finger down on the middle of the widget tagged `tag` (an item button, say).
  void PressWidget(std::string_view tag, int finger = 0);
  // An item dragged from its button and let go at a world point, with the frames to see it.
  void DropItem(std::string_view button_tag, eng::Vec2 world, int finger = 0);
  // Presses the button of the dialog that holds the monsters back (a story dialog), if any, and
  // runs the frame in which the spawner starts.
  void CloseHoldingDialog();
  // Clicks the button of `o` as soon as it takes presses (a dialog's, once it has opened).
  void ClickWhenItTakesPresses(const eng::GameObject& o);

  // A walking zombie (of the first look unless told); it starts walking on the next frame.
  eng::GameObject& SpawnZombie(eng::Vec3 at);
  eng::GameObject& SpawnZombie(eng::Vec3 at, const templates::MonsterValues& look);
  // The tuning of the shipped data file.
  const templates::MonsterTuning& tuning() const { return tuning_; }
  // A stand-in monster or pickup of any kind tag: its body, its kind's component with a corpse
  // template, and for the mother a child template. Stand-ins stand still.
  eng::GameObject& SpawnKind(std::string_view tag, eng::Vec3 at, eng::Vec2 size = {0.7f, 0.9f});

  int CountTagged(std::string_view tag) const;
  // Objects left behind by kills (corpses fade and remove themselves).
  std::vector<eng::GameObject*> Corpses() const;
  eng::Vec2 ScreenOf(eng::Vec2 world) const;

  PlayServices services;
  eng::FolderResources& resources = services.resources;
  eng::MemoryPrefs& prefs = services.prefs;
  eng::RecordingAudio& audio = services.audio;
  eng::HeadlessDevice& device = services.device;
  eng::ScriptedAds& ads = services.ads;
  eng::FixedRemoteConfig& remoteConfig = services.remoteConfig;
  eng::RecordingHost& host = services.host;
  eng::ScriptedStore& store = services.store;
  std::unique_ptr<eng::Engine> owned;
  eng::Engine& engine;

 private:
  templates::MonsterTuning tuning_;
};

}  // namespace tt_test
