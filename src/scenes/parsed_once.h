// A data file's table parsed once per process: each new engine on the same file name and the
// same bytes is handed the table the first one parsed, and the lines that parse logged are
// written again so every engine logs as the first did. Other bytes are parsed afresh.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace parsed_once {

using Table = std::shared_ptr<const void>;

// The table of type `type` kept for `file` when it was made from `text`; else the one `parse`
// makes, kept in its place (one text a file and type).
Table Kept(std::string_view file, std::type_index type, const std::string& text,
           const std::function<Table()>& parse);

// The table that `parse(text)` gives, parsed once for the same file and bytes.
template <class T, class Parse>
std::shared_ptr<const T> Parsed(std::string_view file, const std::string& text, Parse parse) {
  return std::static_pointer_cast<const T>(Kept(
      file, typeid(T), text, [&]() -> Table { return std::make_shared<const T>(parse(text)); }));
}

}  // namespace parsed_once
