// The level-clear dialog: its stars go dark as it opens and the earned ones light up once it
// has opened.
#pragma once

#include "ui/dialog.h"

class StarsModule;

class ClearDialogInit : public Dialog {
 public:
  int stars = 0;
  int score = 0;
  int time = 0;

  void Open() override;
  void OpenComplete() override;

 private:
  StarsModule* Stars() const;
};
