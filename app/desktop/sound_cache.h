// The synthesized clips kept in the user's data folder, so that a later start reads them instead
// of making them again. Each file names the synthesis it came from (app::kSynthesisVersion and
// the clip) and carries a checksum of its samples: a file that is damaged or from another
// synthesis is made again, with a log line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/sound_bank.h"

namespace desktop {

class SoundCache {
 public:
  // Keeps the clips in `folder`; an empty folder keeps none.
  explicit SoundCache(std::string folder) : folder_(std::move(folder)) {}

  // The clip `name`, read where it is kept whole, else synthesized (and kept). What went wrong
  // is added to `notes`, one log line each.
  app::Pcm Clip(std::string_view name, std::vector<std::string>& notes) const;

 private:
  std::string PathOf(std::string_view name) const;

  std::string folder_;
};

// The kept file of `pcm`, made by the synthesis `key` names; and the clip read back from one,
// nothing when it is not whole or names another key.
std::string KeptClip(const app::Pcm& pcm, std::string_view key);
std::optional<app::Pcm> ReadKeptClip(std::string_view bytes, std::string_view key);

}  // namespace desktop
