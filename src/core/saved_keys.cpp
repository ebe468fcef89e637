#include "core/saved_keys.h"

namespace keys {
namespace {

std::string Composed(std::string_view text, int n) {
  return std::string(text) + std::to_string(n);
}

}  // namespace

std::string Level(int n) {
  return Composed("Level", n);
}
std::string HighScore(std::string_view scene) {
  return "highScore" + std::string(scene);
}
std::string Survival(int i) {
  return Composed("survival", i);
}
std::string Timerush(int i) {
  return Composed("timerush", i);
}
std::string Object(int k) {
  return Composed("Object", k);
}

}  // namespace keys
