// The desktop's clipboard through Qt.
//
//   QtClipboard clipboard;
//   clipboard.SetText(upi_id);
//
// Threads: UI thread only (Qt's clipboard belongs to the GUI thread).
#pragma once

#include "platform/device/clipboard.h"

namespace desktop {

class QtClipboard : public platform::Clipboard {
 public:
  void SetText(const std::string& text) override;
  std::string Text() const override;
};

}  // namespace desktop
