/*
 * Finds a built-in profile by exact, case-sensitive name, in list order.
 */
#include "common/human_profile.h"

namespace app {

const HumanProfile* HumanProfileNamed(std::string_view name) {
  for (const HumanProfile* p : kHumanProfiles)
    if (p->name == name) return p;
  return nullptr;
}

}  // namespace app
