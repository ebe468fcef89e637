// A button that closes its dialog ("CloseDialog").
#pragma once

#include "platform/component.h"
#include "platform/ref.h"
#include "ui/dialog.h"

class CloseButton : public eng::Component {
 public:
  eng::Ref<Dialog> dialog;

  CloseButton() {
    RegisterAction("CloseDialog", [this] {
      if (Dialog* d = dialog.get()) d->Close();
    });
  }
};
