// A template is a recipe that builds an object tree and wires its own references; the engine
// places the result (Engine::Instantiate). Copies are cheap and share the recipe. A pooled
// template's removed copies are kept and made clean again in place of a new build; its recipe
// must only build its own tree (see ObjectPool).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {

class Engine;
class GameObject;

class Template {
 public:
  using Recipe = std::function<GameObject&(Engine&)>;

  Template() = default;
  Template(std::string name, Recipe recipe)
      : name_(std::move(name)), recipe_(std::make_shared<const Recipe>(std::move(recipe))) {}
  // The same template, its copies pooled.
  Template Pooled() const {
    Template pooled = *this;
    pooled.pooled_ = true;
    return pooled;
  }

  explicit operator bool() const { return recipe_ != nullptr; }
  const std::string& name() const { return name_; }
  bool pooled() const { return pooled_; }
  // The same for every copy of one template.
  const void* key() const { return recipe_.get(); }
  // Whether no other copy of this template is left.
  bool alone() const { return recipe_.use_count() == 1; }
  GameObject& Build(Engine& engine) const { return (*recipe_)(engine); }
  friend bool operator==(const Template& a, const Template& b) { return a.recipe_ == b.recipe_; }

 private:
  std::string name_;
  std::shared_ptr<const Recipe> recipe_;
  bool pooled_ = false;
};

}  // namespace eng
