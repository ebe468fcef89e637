/*
 * Walks a borrowed argument list with one index: Next moves to an option, and a successful Number
 * or Text moves onto its value, which the following Next steps past.
 */
#include "common/option_reader.h"

#include <charconv>

#include "platform/quoted.h"

namespace app {

bool ReadInt(std::string_view text, long long low, long long high, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The number must use up the whole text, so "12x" fails, as does an empty text.
  return ec == std::errc() && ptr == end && out >= low && out <= high;
}

bool OptionReader::Next() {
  if (started_) ++at_;
  started_ = true;
  return at_ < args_.size();
}

bool OptionReader::Number(long long low, long long high, long long& out) {
  // The index moves only on success, so a refused value is still there for Refused to quote.
  return HasValue() && ReadInt(Value(), low, high, out) && (++at_, true);
}

bool OptionReader::Text(std::string& out) {
  return HasValue() && !Value().empty() && (out = args_[++at_], true);
}

bool OptionReader::ValueFollows() const {
  // A single dash is no option here, so "-5" counts as a value.
  return HasValue() && Value().rfind("--", 0) != 0;
}

std::string OptionReader::Refused(std::string_view needs) const {
  const std::string got = HasValue() ? ", not " + eng::Quoted(Value()) : ", but nothing follows it";
  return option() + " needs " + std::string(needs) + got;
}

std::string OptionReader::Unknown() const {
  return "unknown option " + eng::Quoted(option());
}

}  // namespace app
