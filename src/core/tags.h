// Tags: a kind tag names what a monster or pickup is; an object tag finds one scene object.
// Components compare tags exactly.
#pragma once

#include <string_view>

namespace tags {

// Kinds.
inline constexpr std::string_view kZombie = "Zombie";
inline constexpr std::string_view kDog = "Dog";
inline constexpr std::string_view kCapYellow = "CapYellow";
inline constexpr std::string_view kCapYellowBurrowed = "CapYelloww";
inline constexpr std::string_view kGhosts = "Ghosts";
inline constexpr std::string_view kUntagged = "Untagged";  // also the burrowed ghost
inline constexpr std::string_view kHuge = "Huge";
inline constexpr std::string_view kMotherChild = "MotherChild";
inline constexpr std::string_view kChild = "Child";
inline constexpr std::string_view kChildZombie = "ChildZombie";
inline constexpr std::string_view kTime = "Time";
inline constexpr std::string_view kBrain = "Brain";
inline constexpr std::string_view kMeat = "Meat";
inline constexpr std::string_view kLighting = "Lighting";
inline constexpr std::string_view kBomb = "Bomb";
inline constexpr std::string_view kWall = "Wall";

// Single objects.
inline constexpr std::string_view kMultiTouch = "MultiTouch";
inline constexpr std::string_view kCheckUp = "CheckUp";
inline constexpr std::string_view kCheckDown = "CheckDown";
inline constexpr std::string_view kBGCanvas = "BGCanvas";
inline constexpr std::string_view kCanvas = "Canvas";
inline constexpr std::string_view kMainCamera = "MainCamera";
inline constexpr std::string_view kReSpawm = "ReSpawm";
inline constexpr std::string_view kSurvival = "Survival";
inline constexpr std::string_view kTimeMode = "TimeMode";
inline constexpr std::string_view kMeatbtb = "Meatbtb";
inline constexpr std::string_view kLightingbtb = "Lightingbtb";
inline constexpr std::string_view kBombbtb = "Bombbtb";
inline constexpr std::string_view kSetting = "Setting";
inline constexpr std::string_view kRewardHint = "RewardHint";  // the reward button of a scene

}  // namespace tags
