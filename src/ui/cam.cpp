#include "ui/cam.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"

float cam::SizeFor(eng::Vec2 size) {
  if (!(size.x > 0 && size.y > 0)) return 5;  // a screen of no size keeps the standard view
  const float ratio = size.x / size.y * 100.0f;
  const auto n = static_cast<int>(std::nearbyint(ratio));  // halfway goes to the even one
  switch (n) {
    case 67:
      return 4.66f;
    case 60:
      return 5.17f;
    case 56:
      return 5.56f;
    case 59:
      return 5.5f;
    default:
      return 5;
  }
}

void cam::EnableCam() {
  if (auto* camera = gameObject().GetComponent<eng::Camera>())
    camera->orthographicSize = SizeFor(engine().device().ScreenSize());
}
