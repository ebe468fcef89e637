#include "platform/tag_index.h"

#include "platform/game_object.h"

namespace eng {

void TagIndex::Add(GameObject* object) {
  auto it = buckets_.find(object->tag());
  if (it == buckets_.end()) it = buckets_.emplace(object->tag(), Bucket{}).first;
  it->second.emplace(object->id().serial, object);
}

void TagIndex::Remove(GameObject* object) {
  auto it = buckets_.find(object->tag());
  if (it != buckets_.end()) it->second.erase(object->id().serial);
}

const TagIndex::Bucket* TagIndex::Find(std::string_view tag) const {
  auto it = buckets_.find(tag);
  return it == buckets_.end() ? nullptr : &it->second;
}

bool TagIndex::IsActive(const GameObject& o) {
  return o.ActiveInHierarchy();
}

GameObject* TagIndex::FirstActive(std::string_view tag) const {
  if (const Bucket* bucket = Find(tag))
    for (const auto& [serial, o] : *bucket)
      if (o->ActiveInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> TagIndex::AllActive(std::string_view tag) const {
  std::vector<GameObject*> out;
  if (const Bucket* bucket = Find(tag))
    for (const auto& [serial, o] : *bucket)
      if (o->ActiveInHierarchy()) out.push_back(o);
  return out;
}

}  // namespace eng
