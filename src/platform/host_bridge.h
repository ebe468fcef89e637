// The bridge to the host app around the game: its current activity, whose methods are called
// by name with text arguments. Nothing comes back from a call.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class HostActivity {
 public:
  virtual ~HostActivity() = default;
  virtual void Call(std::string_view method, const std::vector<std::string>& args) = 0;
};

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  // The activity running the game, or nullptr where there is none.
  virtual HostActivity* CurrentActivity() = 0;
};

// No host: every call is dropped.
class NoHost final : public HostBridge {
 public:
  HostActivity* CurrentActivity() override { return nullptr; }
};

// A host that remembers every call, for tests.
class RecordingHost final : public HostBridge, public HostActivity {
 public:
  struct CallMade {
    std::string method;
    std::vector<std::string> args;
  };

  HostActivity* CurrentActivity() override { return present ? this : nullptr; }
  void Call(std::string_view method, const std::vector<std::string>& args) override {
    calls.push_back({std::string(method), args});
  }
  int CountOf(std::string_view method, std::string_view arg = {}) const {
    int n = 0;
    for (const CallMade& c : calls)
      if (c.method == method && (arg.empty() || (!c.args.empty() && c.args[0] == arg))) ++n;
    return n;
  }

  bool present = true;
  std::vector<CallMade> calls;
};

}  // namespace eng
