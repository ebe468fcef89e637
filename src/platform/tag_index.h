// Finds objects by tag without scanning the scene.
#pragma once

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

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  const std::vector<GameObject*>* Bucket(std::string_view tag) const;

  std::unordered_map<std::string, std::vector<GameObject*>, Hash, std::equal_to<>> buckets_;
};

}  // namespace eng
