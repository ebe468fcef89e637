// Test helpers for the engine layer: a component that writes every engine call it gets into a
// shared journal, and a fixture that owns an engine and steps frames.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"

namespace tt_platform_test {

using Journal = std::vector<std::string>;

// Notes "<object>:<handler>" for each call; trigger and collision calls name the other object.
class Probe : public eng::Component {
 public:
  explicit Probe(Journal& journal, bool frames = true) : journal_(journal), frames_(frames) {}

  // Optional extra work, run after the note.
  std::function<void()> onCreate, onFirstFrame, onFrame;

  // Makes `name` an action that notes "<object>:<name>".
  void AddAction(const std::string& name) {
    RegisterAction(name, [this, name] { Note(name); });
  }
  // Makes `name` an action that writes "<name> <object or -> <number>" into `got`.
  void AddArgAction(const std::string& name, std::vector<std::string>& got) {
    RegisterAction(name, [name, &got](const eng::ActionArgs& a) {
      got.push_back(name + " " + (a.object ? a.object->name() : "-") + " " +
                    std::to_string(a.number));
    });
  }

  void OnCreate() override { Note("Create", onCreate); }
  void OnEnabled() override { Note("Enabled"); }
  void OnDisabled() override { Note("Disabled"); }
  void OnFirstFrame() override { Note("FirstFrame", onFirstFrame); }
  void OnFrame() override {
    if (frames_) Note("Frame");
    if (onFrame) onFrame();
  }
  void OnCollisionBegin(eng::GameObject& other) override { Note("Collide " + other.name()); }
  void OnTriggerEnter(eng::GameObject& other) override { Note("Enter " + other.name()); }
  void OnTriggerLeave(eng::GameObject& other) override { Note("Leave " + other.name()); }
  void OnRemoved() override { Note("Removed"); }

 private:
  void Note(const std::string& what, const std::function<void()>& then = {}) {
    journal_.push_back(gameObject().name() + ":" + what);
    if (then) then();
  }

  Journal& journal_;
  bool frames_;
};

class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.1f;  // the longest frame the engine accepts

  void Frames(int count = 1, float delta = kFrame) {
    for (int i = 0; i < count; ++i) engine.RunFrame(delta);
  }
  // An object with a probe; `frames` false keeps per-frame notes out of the journal.
  Probe& Probed(const std::string& name, bool frames = true, eng::GameObject* parent = nullptr) {
    return engine.CreateObject(name, parent).AddComponent<Probe>(journal, frames);
  }
  // The journal so far, then emptied.
  Journal Take() { return std::exchange(journal, {}); }

  Journal journal;  // declared first: the engine's teardown still writes to it
  eng::Engine engine;
};

}  // namespace tt_platform_test
