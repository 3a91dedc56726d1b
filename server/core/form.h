// A decoded application/x-www-form-urlencoded body (or query string). Decoding is
// strict: bad percent escapes, text that is not UTF-8 after decoding, control
// characters, repeated field names and bodies over the cap are refused. Typed getters
// return errors as values whose message names the field for the user.
//
//   Result<Form> form = Form::Decode(body);
//   Result<int64_t> page = form->Integer("page", 1, 100000);
//
// Threads: plain value; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/core/money.h"
#include "server/core/result.h"

namespace server {

inline constexpr size_t kMaxBodyBytes = 256 * 1024;
// Most fields are short; the bet documents pass their own larger cap.
inline constexpr size_t kDefaultFieldChars = 256;

enum class FieldProblem { kMissing, kEmpty, kTooLong, kNotNumber, kOutOfRange };

// The names of the fields a handler reads.
using FormFields = std::vector<std::string>;

class Form {
 public:
  Form() = default;

  static Result<Form> Decode(std::string_view body, size_t max_body = kMaxBodyBytes);

  // From now on the getters answer only the fields in `declared` (kept by reference, so it
  // must outlive the form); asking for another name is a fault of the handler and throws
  // std::logic_error.
  void AnswerOnly(const FormFields& declared) { declared_ = &declared; }

  // Non-empty text of at most `max_chars` code points.
  Result<std::string> Text(std::string_view name, size_t max_chars = kDefaultFieldChars) const;
  // Present text that may be empty ("promocode").
  Result<std::string> OptionalText(std::string_view name,
                                   size_t max_chars = kDefaultFieldChars) const;
  // A decimal integer without sign or spaces, within [min, max].
  Result<int64_t> Integer(std::string_view name, int64_t min, int64_t max) const;
  // Rupees as decimal text ("100", "12.5").
  Result<Paise> Money(std::string_view name) const;
  // Whole rupees ("50").
  Result<Paise> WholeMoney(std::string_view name) const;

  // The user-facing text of a problem with a field.
  static std::string ProblemMessage(std::string_view name, FieldProblem problem);

 private:
  const std::string* Find(std::string_view name) const;

  std::vector<std::pair<std::string, std::string>> fields_;
  const FormFields* declared_ = nullptr;  // null: every name may be asked for
};

// Whether `text` is well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);
size_t CountCodePoints(std::string_view utf8);

}  // namespace server
