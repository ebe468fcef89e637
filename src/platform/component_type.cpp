/*
 * Numbers classes from a counter that starts at 1, and keeps the answers about pairs of classes in
 * a table that grows as higher numbers are asked about.
 */
#include "platform/component_type.h"

#include <vector>

namespace eng::component_type_detail {
namespace {

ComponentType next_type = 1;

// answers[of][as]: 0 not asked yet, 1 no, 2 yes.
std::vector<std::vector<std::uint8_t>>& Answers() {
  static std::vector<std::vector<std::uint8_t>> answers;
  return answers;
}

}  // namespace

ComponentType Next() {
  return next_type++;
}

bool IsKind(ComponentType of, ComponentType as, const Component& sample,
            bool (*test)(const Component&)) {
  auto& answers = Answers();
  if (answers.size() <= of) answers.resize(of + 1);
  // Taken after the outer resize, which may move the rows.
  std::vector<std::uint8_t>& row = answers[of];
  if (row.size() <= as) row.resize(as + 1, 0);
  if (row[as] == 0) row[as] = test(sample) ? 2 : 1;
  return row[as] == 2;
}

}  // namespace eng::component_type_detail
