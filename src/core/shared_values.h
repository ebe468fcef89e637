// Shared values are static fields that live for the whole run and survive scene loads. Each
// owner registers its own, once, in its header right below the class:
//
//   inline const SharedValues kScoreValues{{"Score::score", Score::score, kHashed}, ...};
//
// A value's start value is the one it is declared with (it holds it when it is registered, as
// the program starts). Resetting and hashing walk the registry in the order of the names, so the
// order the owners happen to register in never matters.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

// What a shared value takes part in: reset and the state hash; reset only (a handle, or a value
// that comes from the device's clock, which differs between front ends); neither (set once for
// the whole run: a configuration, a front end's hook).
struct SharedHashed {};
struct SharedUnhashed {};
struct SharedKept {};
inline constexpr SharedHashed kHashed;
inline constexpr SharedUnhashed kUnhashed;
inline constexpr SharedKept kKept;

// Takes in the hashed values: integers, and the texts of keyed counts.
class SharedValueSink {
 public:
  virtual void Int(std::int64_t value) = 0;
  virtual void Text(std::string_view text) = 0;

 protected:
  ~SharedValueSink() = default;
};

// One registered value: its name ("Class::field") and what reset and hash do with it.
class SharedValue {
 public:
  template <class T>
  SharedValue(std::string_view name, T& value, SharedHashed) : SharedValue(name, value, kUnhashed) {
    hash_ = [&value](SharedValueSink& sink) { HashInto(sink, value); };
  }
  template <class T>
  SharedValue(std::string_view name, T& value, SharedUnhashed)
      : name_(name),
        reset_([&value, start = value] { value = start; }),
        atStart_([&value, start = value] { return value == start; }) {}
  template <class T>
  SharedValue(std::string_view name, T&, SharedKept) : name_(name) {}

  std::string_view name() const { return name_; }
  bool hashed() const { return static_cast<bool>(hash_); }
  void Reset() const {
    if (reset_) reset_();
  }
  bool AtStart() const { return !atStart_ || atStart_(); }
  void Hash(SharedValueSink& sink) const {
    if (hash_) hash_(sink);
  }

 private:
  static void HashInto(SharedValueSink& sink, std::integral auto value) { sink.Int(value); }
  // Keyed counts (the kills by kind), key by key in their order.
  template <class Map>
  requires requires(const Map& m) { m.begin()->second; }
  static void HashInto(SharedValueSink& sink, const Map& counts) {
    for (const auto& [key, count] : counts) {
      sink.Text(key);
      sink.Int(count);
    }
  }

  std::string_view name_;
  std::function<void()> reset_;  // empty: kept
  std::function<bool()> atStart_;
  std::function<void(SharedValueSink&)> hash_;  // empty: not hashed
};

// Registers one owner's shared values. A name registered twice is a programming fault: the
// first registration stands.
class SharedValues {
 public:
  SharedValues(std::initializer_list<SharedValue> values);
};

// Every registered value, in the order of the names.
const std::vector<SharedValue>& RegisteredSharedValues();

// Puts every shared value that is not kept back to its start value: when the game starts, at a
// round's start, and before each test.
void ResetSharedValues();

// Hands every hashed value, name first, to `sink`.
void HashSharedValues(SharedValueSink& sink);
