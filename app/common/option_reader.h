// A command line read one option at a time: flags, whole numbers held to a range, texts and
// words from a list. A refused value or an unknown option gets a message that says what the
// option takes and what it was given, quoted for one terminal line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// `text` whole as a number from `low` to `high`; false (out untouched or partly set) otherwise.
bool ReadInt(std::string_view text, long long low, long long high, long long& out);

class OptionReader {
 public:
  explicit OptionReader(const std::vector<std::string>& args) : args_(args) {}

  // Steps to the next option; false once all are read.
  bool Next();
  const std::string& option() const { return args_[at_]; }

  // The option's value as a number from `low` to `high`, taken when it is one.
  bool Number(long long low, long long high, long long& out);
  // The option's value when it is not empty.
  bool Text(std::string& out);
  // The option's value when `accepts` takes it.
  template <class Accepts>
  bool Text(std::string& out, Accepts accepts) {
    return HasValue() && accepts(Value()) && Text(out);
  }

  // Whether a value follows the option: a next word that is not itself an option ("--...").
  // An option whose value may be left out asks first.
  bool ValueFollows() const;

  // "--x needs NEEDS, not "value"" (or ", but nothing follows it") for a refused value.
  std::string Refused(std::string_view needs) const;
  // "unknown option "--x"".
  std::string Unknown() const;

 private:
  bool HasValue() const { return at_ + 1 < args_.size(); }
  const std::string& Value() const { return args_[at_ + 1]; }

  const std::vector<std::string>& args_;
  std::size_t at_ = 0;
  bool started_ = false;
};

}  // namespace app
