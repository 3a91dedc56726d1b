// Opens an address in another app (the chat link, the app's notification settings).
//
//   if (!opener.Open(chat_url + number)) LogWarning("could not open the chat link");
//
// Threads: UI thread only.
#pragma once

#include <string>
#include <vector>

namespace platform {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Whether the system accepted the address; what it shows is the system's business.
  virtual bool Open(const std::string& url) = 0;
};

// Headless opener for tests and the driver: records every address, opens nothing.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace platform
