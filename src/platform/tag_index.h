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
  // Calls `visit` with every active object with this tag; it must not add or remove objects.
  template <class F>
  void ForEachActive(std::string_view tag, F visit) const {
    if (const Bucket* bucket = Find(tag))
      for (const auto& [serial, o] : *bucket)
        if (IsActive(*o)) visit(*o);
  }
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
  // The game asks with the same few constant texts every frame, most of them often for tags
  // no object carries: the last answers are kept by where the asked text lies, and comparing
  // the text is cheaper than hashing it. Buckets stay where they are once made; an answer of
  // none holds until a bucket is made.
  struct Recent {
    char text[23];
    std::uint8_t size = 0xff;  // of text; none kept
    const Bucket* bucket = nullptr;
  };
  static constexpr std::size_t kRecent = 64;
  // Texts laid out side by side get different places.
  static std::size_t Slot(std::string_view tag) {
    const auto at = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(tag.data()));
    return static_cast<std::size_t>((at * 0x9E3779B97F4A7C15ull) >> 58);
  }
  const Bucket* Find(std::string_view tag) const {
    const Recent& r = recent_[Slot(tag)];
    if (tag.size() <= sizeof(r.text) && r.size == tag.size() &&
        std::string_view(r.text, r.size) == tag)
      return r.bucket;
    return FindAndKeep(tag);
  }
  const Bucket* FindAndKeep(std::string_view tag) const;
  static bool IsActive(const GameObject& o);

  std::unordered_map<std::string, Bucket, Hash, std::equal_to<>> buckets_;
  mutable Recent recent_[kRecent];
};

}  // namespace eng
