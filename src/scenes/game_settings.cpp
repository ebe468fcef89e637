/*
 * Reads four text settings from JSON and fills the identifier into the store link on request.
 */
#include "scenes/game_settings.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/url.h"

std::string GameSettings::StoreLink() const {
  std::string link = storePage;
  // Replaces the first "{id}" only, 4 being its length; a page without it is returned unchanged.
  if (const auto at = link.find("{id}"); at != std::string::npos)
    link.replace(at, 4, eng::EscapeURL(applicationId));
  return link;
}

GameSettings ParseGameSettings(std::string_view json) {
  using Json = nlohmann::json;
  GameSettings s;
  // With exceptions off, broken JSON gives a discarded value, which is tested next.
  const Json doc = Json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    eng::Log::Error("settings.json: not a valid JSON object; the outside links open nothing");
    return s;
  }
  // Each key is paired with a pointer to its field in `s`, so one bad entry leaves only its own
  // field empty.
  for (auto [key, out] :
       {std::pair{"applicationId", &s.applicationId}, std::pair{"storePage", &s.storePage},
        std::pair{"feedbackAddress", &s.feedbackAddress},
        std::pair{"advertisingId", &s.advertisingId}}) {
    if (doc.contains(key) && doc[key].is_string()) {
      *out = doc[key].get<std::string>();
    } else {
      eng::Log::Error(std::string("settings.json: no text \"") + key + "\"");
    }
  }
  return s;
}
