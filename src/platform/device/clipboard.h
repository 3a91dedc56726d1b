// The phone's clipboard: the deposit screen copies the operator's UPI id onto it.
//
//   clipboard.SetText(upi_id);
//   std::string pasted = clipboard.Text();
//
// Threads: UI thread only.
#pragma once

#include <string>

namespace platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
};

// Headless clipboard for tests and the driver: the text lives in memory.
class MemoryClipboard : public Clipboard {
 public:
  void SetText(const std::string& text) override { text_ = text; }
  std::string Text() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace platform
