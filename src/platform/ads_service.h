// Rewarded-video advertising: whether the service runs here, its set-up with the game's
// advertising identifier, whether a video of the default placement is ready, and showing one
// with a handler that hears how it ended.
#pragma once

#include <functional>
#include <string>

namespace eng {

enum class ShowResult { Failed, Skipped, Finished };

const char* ShowResultName(ShowResult result);

class AdsService {
 public:
  using ResultHandler = std::function<void(ShowResult)>;

  virtual ~AdsService() = default;
  virtual bool isSupported() const = 0;
  virtual bool isInitialized() const = 0;
  virtual void Initialize(const std::string& gameId) = 0;
  virtual bool IsReady() const = 0;
  // Shows a video of the default placement; `handler` hears the result, once, later.
  virtual void Show(ResultHandler handler) = 0;
};

// No advertising on this device: never ready, shows nothing.
class NoAds final : public AdsService {
 public:
  bool isSupported() const override { return false; }
  bool isInitialized() const override { return false; }
  void Initialize(const std::string&) override {}
  bool IsReady() const override { return false; }
  void Show(ResultHandler) override {}
};

// Videos played by hand, for tests: ready when told, and the result is given by `Answer`.
class ScriptedAds final : public AdsService {
 public:
  bool isSupported() const override { return true; }
  bool isInitialized() const override { return !gameId.empty(); }
  void Initialize(const std::string& id) override { gameId = id; }
  bool IsReady() const override { return ready; }
  void Show(ResultHandler handler) override {
    ++shows;
    pending = std::move(handler);
  }
  // Ends the video being shown with `result`; false when none is.
  bool Answer(ShowResult result) {
    if (!pending) return false;
    ResultHandler handler = std::move(pending);
    pending = nullptr;
    handler(result);
    return true;
  }

  bool ready = false;
  int shows = 0;
  std::string gameId;
  ResultHandler pending;
};

}  // namespace eng
