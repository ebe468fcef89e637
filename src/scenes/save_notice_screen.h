// The save notice (ui/save_notice.h) on a canvas of its own, over every other one; every scene
// carries it and the first one built stays for the whole run.
#pragma once

namespace eng {
class Engine;
}  // namespace eng

namespace save_notice_screen {

void Add(eng::Engine& engine);

}  // namespace save_notice_screen
