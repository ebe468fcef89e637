// A fingerprint of the whole game state: two runs that give the same hash played the same game.
// It covers every object that carries a component (name, tag, active flag, local transform,
// which components are on; on a canvas over a camera, which follows the screen's shape, only
// what has a body, by its place in the world), the shared values registered as hashed (all but
// handles and what comes from the device's clock), the saved values, the random source, the
// routines and the clock; not the render list, which runs without a screen do not build. The
// desktop game, the headless runner and the browser build compute it alike.
#pragma once

#include <cstdint>
#include <string>

namespace eng {
class Engine;
class MemoryPrefs;
}  // namespace eng

namespace app {

std::uint64_t StateHash(eng::Engine& engine, const eng::MemoryPrefs& prefs);

// The hash as 16 hexadecimal digits.
std::string HashText(std::uint64_t hash);

}  // namespace app
