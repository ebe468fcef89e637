// The controllers a dropped item plays, loaded by the item bar by resource path: the meat
// lying on the field, the lightning strike across it, the bomb's blast.
#pragma once

namespace eng {
class Engine;
}

namespace anims {

void RegisterItems(eng::Engine& engine);

}  // namespace anims
