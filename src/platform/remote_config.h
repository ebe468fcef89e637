// Remote configuration: an integer by key, or the caller's default when the service has none.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace eng {

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  virtual int GetInt(std::string_view key, int defaultValue) const = 0;
};

// Values fixed at start-up (from a settings file or the command line); empty gives defaults.
class FixedRemoteConfig final : public RemoteConfig {
 public:
  int GetInt(std::string_view key, int defaultValue) const override {
    const auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
  }

  std::map<std::string, int, std::less<>> values;
};

}  // namespace eng
