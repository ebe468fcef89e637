// The version of the rules of play. Raise it with every change that makes the same touches play
// differently (a behaviour, a template, a timing), so that a recorded round from before is known
// as one from an older version and is not played back under rules it was not played under.
#pragma once

inline constexpr int kRulesVersion = 4;
