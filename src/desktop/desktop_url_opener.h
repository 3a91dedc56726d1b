// Opens addresses with the desktop's own handler (the browser for the chat link).
//
//   DesktopUrlOpener opener;
//   opener.Open("https://wa.me/919876543210");
//
// Threads: UI thread only.
#pragma once

#include "platform/device/url_opener.h"

namespace desktop {

class DesktopUrlOpener : public platform::UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace desktop
