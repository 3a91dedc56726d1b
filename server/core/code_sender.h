// Delivers one-time codes to a mobile number. An operator plugs in a gateway; demo and
// test servers use the console sender, which prints the code on stdout (and the code
// stays listable by `admin otps`).
//
//   ConsoleCodeSender sender;
//   Status s = sender.Send("9876543210", "4821", CodePurpose::kRegister);
//
// Threads: Send() may be called from any worker thread at once.
#pragma once

#include <string_view>

#include "server/core/result.h"

namespace server {

enum class CodePurpose { kRegister, kRecover };

class CodeSender {
 public:
  virtual ~CodeSender() = default;
  virtual Status Send(std::string_view mobile, std::string_view code, CodePurpose purpose) = 0;
};

class ConsoleCodeSender : public CodeSender {
 public:
  Status Send(std::string_view mobile, std::string_view code, CodePurpose purpose) override;
};

}  // namespace server
