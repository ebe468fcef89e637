// Fuzz target: the monster tuning file. Every input is read by the game's own reader, which
// writes only short printable log lines; a tuning it takes is played (once for each set of
// values it gives) in a one-wave level where every kind of monster can come, by the autoplayer,
// and the round is held to the bounds of round_check.h.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz_data.h"
#include "platform/log.h"
#include "round_check.h"
#include "scenes/monster_tuning.h"

namespace {

constexpr int kLevel = 60;
constexpr int kWaves = 1;
constexpr const char* kLevelText =
    "TimesWave/ 1\nMinZombie/ 3\nMaxZombie/ 8\nMinSpeed/ 1\nMaxSpeed/ 4\nMinDirection/ 0\n"
    "MaxDirection/ 2\nLimitRandomBoss/ 3\n";

void Put(std::ostream& out, const templates::MonsterValues& m) {
  out << m.name << '|' << m.art << '|' << m.speed << ' ' << m.pos << ' ' << m.posX << ' ' << m.posY
      << ';';
}

void Put(std::ostream& out, const templates::BurrowValues& b) {
  Put(out, static_cast<const templates::MonsterValues&>(b));
  out << b.minValue << ' ' << b.maxValue << ' ' << b.timerDelay << ';';
}

// Every value the tuning gives, so two inputs that read alike play alike.
std::string ValuesOf(const templates::MonsterTuning& t) {
  std::ostringstream out;
  out.precision(9);
  out << t.corpseSeconds << ' ' << t.pickupSeconds;
  for (const auto& [key, points] : t.touchPoints) out << ' ' << key << ' ' << points;
  out << ';';
  for (const auto& z : t.zombies) Put(out, z);
  for (const auto& [tag, values] : t.kinds) Put(out, values);
  out << t.dirCheo.x << ' ' << t.dirCheo.y << ' ' << t.dirCheo.z << ';';
  for (const auto& c : t.caps) Put(out, c);
  Put(out, t.ghosts);
  Put(out, t.huge);
  out << t.huge.hugeScore << ' ' << t.huge.holdSeconds << ';';
  for (const auto& d : t.huge.drops) out << d << ',';
  for (const auto& b : t.bosses) out << b << ',';
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  eng::LogCapture log;
  const auto tuning = templates::ParseMonsterTuning(fuzz::AsText(data, size));
  fuzz::CheckPrintable(log.lines());
  // A tuning refused leaves no monster, and the round ends at once (a test holds that).
  if (!tuning || !fuzz::ToPlay(ValuesOf(*tuning))) return 0;
  fuzz::DataWith resources("monsters.json", fuzz::AsText(data, size));
  resources.Replace("levels/" + std::to_string(kLevel), kLevelText);
  fuzz::PlayBoundedRound({.level = kLevel}, kWaves, resources);
  return 0;
}
