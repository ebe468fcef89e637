#include "platform/tag_index.h"

#include <algorithm>

#include "platform/game_object.h"

namespace eng {

void TagIndex::Add(GameObject* object) {
  auto it = buckets_.find(object->tag());
  if (it == buckets_.end()) it = buckets_.emplace(object->tag(), std::vector<GameObject*>{}).first;
  it->second.push_back(object);
}

void TagIndex::Remove(GameObject* object) {
  auto it = buckets_.find(object->tag());
  if (it == buckets_.end()) return;
  auto& bucket = it->second;
  // Kept in creation order, so "the first one" means the same object on every run.
  auto found = std::find(bucket.rbegin(), bucket.rend(), object);
  if (found != bucket.rend()) bucket.erase(std::next(found).base());
}

const std::vector<GameObject*>* TagIndex::Bucket(std::string_view tag) const {
  auto it = buckets_.find(tag);
  return it == buckets_.end() ? nullptr : &it->second;
}

GameObject* TagIndex::FirstActive(std::string_view tag) const {
  if (const auto* bucket = Bucket(tag))
    for (GameObject* o : *bucket)
      if (o->ActiveInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> TagIndex::AllActive(std::string_view tag) const {
  std::vector<GameObject*> out;
  if (const auto* bucket = Bucket(tag))
    for (GameObject* o : *bucket)
      if (o->ActiveInHierarchy()) out.push_back(o);
  return out;
}

}  // namespace eng
