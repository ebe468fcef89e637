/*
 * Adds one to a kill tally by tag, skipping burrowed kinds and tags outside the table.
 */
#include "play/kill_count.h"

#include "core/saved_counter.h"
#include "play/monster_kinds.h"

void KillCount::Add(std::string_view kind) {
  const MonsterKind* row = FindMonsterKind(kind);
  if (!row || !row->onField) return;
  auto it = byKind.try_emplace(std::string(kind), 0).first;
  it->second = SaturatingAdd(it->second, 1);
}
