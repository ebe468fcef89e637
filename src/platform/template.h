// A template is a recipe that builds an object tree and wires its own references; the engine
// places the result (Engine::Instantiate). Copies are cheap and share the recipe.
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

  explicit operator bool() const { return recipe_ != nullptr; }
  const std::string& name() const { return name_; }
  GameObject& Build(Engine& engine) const { return (*recipe_)(engine); }
  friend bool operator==(const Template& a, const Template& b) { return a.recipe_ == b.recipe_; }

 private:
  std::string name_;
  std::shared_ptr<const Recipe> recipe_;
};

}  // namespace eng
