/*
 * Keeps objects in a bucket per tag, ordered by creation serial, and remembers recent lookups,
 * including those that found no bucket.
 */
#include "platform/tag_index.h"

#include "platform/game_object.h"

namespace eng {

void TagIndex::Add(GameObject* object) {
  auto it = buckets_.find(object->tag());
  if (it == buckets_.end()) {
    it = buckets_.emplace(object->tag(), Bucket{}).first;
    for (Recent& r : recent_) r.size = 0xff;  // answers of none may be wrong now
  }
  it->second.emplace(object->id().serial, object);
}

// Looks under the object's present tag, so that must still be the one it was added with. An
// emptied bucket stays, because remembered answers point to it.
void TagIndex::Remove(GameObject* object) {
  auto it = buckets_.find(object->tag());
  if (it != buckets_.end()) it->second.erase(object->id().serial);
}

const TagIndex::Bucket* TagIndex::FindAndKeep(std::string_view tag) const {
  auto it = buckets_.find(tag);
  const Bucket* bucket = it == buckets_.end() ? nullptr : &it->second;
  // Longer tags do not fit the slot and are hashed at each lookup.
  if (tag.size() <= sizeof(Recent::text)) {
    Recent& r = recent_[Slot(tag)];
    tag.copy(r.text, tag.size());
    r.size = static_cast<std::uint8_t>(tag.size());
    r.bucket = bucket;
  }
  return bucket;
}

// Lets the header's templates ask this while GameObject is only declared there.
bool TagIndex::IsActive(const GameObject& o) {
  return o.ActiveInHierarchy();
}

GameObject* TagIndex::FirstActive(std::string_view tag) const {
  if (const Bucket* bucket = Find(tag))
    for (const auto& [serial, o] : *bucket)
      if (o->ActiveInHierarchy()) return o;
  return nullptr;
}

// Returns a separate list, so the caller may add or remove objects while walking it, unlike in
// ForEachActive.
std::vector<GameObject*> TagIndex::AllActive(std::string_view tag) const {
  std::vector<GameObject*> out;
  if (const Bucket* bucket = Find(tag))
    for (const auto& [serial, o] : *bucket)
      if (o->ActiveInHierarchy()) out.push_back(o);
  return out;
}

}  // namespace eng
