// Finds objects by tag without scanning the scene.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class GameObject;

class TagIndex {
 public:
  void Add(GameObject* object);
  void Remove(GameObject* object);
  // The first object with this tag that is active in the scene, or nullptr.
  GameObject* FirstActive(std::string_view tag) const;
  // Every active object with this tag.
  std::vector<GameObject*> AllActive(std::string_view tag) const;
  // The first active object with this tag for which `accept` says yes, or nullptr.
  template <class F>
  GameObject* FirstActiveWhere(std::string_view tag, F accept) const {
    if (const Bucket* bucket = Find(tag))
      for (const auto& [serial, o] : *bucket)
        if (IsActive(*o) && accept(*o)) return o;
    return nullptr;
  }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // The objects of one tag by creation serial: "the first one" is the same object on every run,
  // and an object leaves its bucket without a search.
  using Bucket = std::map<std::uint64_t, GameObject*>;
  const Bucket* Find(std::string_view tag) const;
  static bool IsActive(const GameObject& o);

  std::unordered_map<std::string, Bucket, Hash, std::equal_to<>> buckets_;
};

}  // namespace eng
