// The game's settings of the data file "settings.json": the application identifier, the
// advertising identifier and the links outside the game (the store page, which may carry the
// identifier, and the feedback address).
#pragma once

#include <string>
#include <string_view>

struct GameSettings {
  std::string applicationId;
  std::string storePage;  // "{id}" stands for the application identifier
  std::string feedbackAddress;
  std::string advertisingId;

  // The store page with the identifier in place, percent-encoded.
  std::string StoreLink() const;
};

// The settings in `json`; what is missing or wrong is logged and left empty (its link then
// opens nothing).
GameSettings ParseGameSettings(std::string_view json);
