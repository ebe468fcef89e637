// The key-value preference store of integers: the game's only lasting state.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace eng {

// What keeps the player's progress from being kept as it should. Each is raised at most once a
// run and stays raised, so the game can tell the player once.
enum class SaveTrouble : unsigned {
  kDamaged = 1u << 0,      // the save was damaged: what could be read goes on, the rest is aside
  kNotASave = 1u << 1,     // what stands at the save's place cannot be used as a save
  kAnotherCopy = 1u << 2,  // another copy of the game (another tab) owns the save
  kCannotWrite = 1u << 3,  // the save cannot be written (a read-only folder, a full disk)
};

class Prefs {
 public:
  virtual ~Prefs() = default;

  virtual int GetInt(std::string_view key, int default_value) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  // Grows with every change: a reader that saw the same count before may keep what it read.
  virtual std::uint64_t changes() const = 0;

  // Writes every change to lasting storage now.
  virtual void Save() = 0;
  // Called by the engine once at the end of every frame; writes only when something changed.
  virtual void EndFrame() = 0;

  // The troubles raised so far, as SaveTrouble bits.
  unsigned troubles() const { return troubles_; }
  void Raise(SaveTrouble trouble) { troubles_ |= static_cast<unsigned>(trouble); }

 private:
  unsigned troubles_ = 0;
};

// Keeps the values in memory only; for tests and the headless runner.
class MemoryPrefs : public Prefs {
 public:
  int GetInt(std::string_view key, int default_value) const override;
  void SetInt(std::string_view key, int value) override;
  bool HasKey(std::string_view key) const override;
  std::uint64_t changes() const override { return changes_; }
  void Save() override {}
  void EndFrame() override {}

  const std::map<std::string, int, std::less<>>& values() const { return values_; }

 protected:
  std::map<std::string, int, std::less<>> values_;
  std::uint64_t changes_ = 0;
};

}  // namespace eng
