// The game's data as the page fetched it (levels, tuning, layouts, art), looked up by path.
#pragma once

#include "platform/resources.h"

namespace web {

class PageResources final : public eng::Resources {
 public:
  // "levels/12" is the text of "levels/12.txt"; a path with an extension is taken as it is.
  std::optional<std::string> LoadText(std::string_view path) override;
};

}  // namespace web
