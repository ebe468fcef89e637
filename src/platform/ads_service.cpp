/*
 * Gives a video result as fixed text, for which the caller frees nothing; a value outside the
 * enumerators gives "Unknown".
 */
#include "platform/ads_service.h"

namespace eng {

const char* ShowResultName(ShowResult result) {
  switch (result) {
    case ShowResult::Failed:
      return "Failed";
    case ShowResult::Skipped:
      return "Skipped";
    case ShowResult::Finished:
      return "Finished";
  }
  return "Unknown";
}

}  // namespace eng
