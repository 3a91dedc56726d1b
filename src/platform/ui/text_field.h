// A one-line text input. Code sets its text (firing the change event when the text
// changes); user input arrives through UserType and UserSet, which honour the
// interactive flag, the content type and the character limit as a keyboard would.
//
//   field.value_changed().Add([this](const std::string& text) { OnInputChanged(text); });
//   field.UserType("98x7");  // an integer field takes 9, 8, 7: three change events
//
// Threads: UI thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/event_handlers.h"
#include "platform/ui/selectable.h"

namespace platform::ui {

// Which characters a user may enter. Code may set any text regardless.
enum class ContentType {
  kStandard,       // anything
  kIntegerNumber,  // the digits 0-9 only
  kDecimalNumber,  // digits and at most one '.'
  kPhoneNumber,    // digits and the phone pad's '+', '*', '#'
  kPassword,       // anything; shown masked unless masking is turned off
};

class TextField : public Selectable {
 public:
  static constexpr NodeKind kKind = NodeKind::kTextField;

  explicit TextField(std::string name);

  const std::string& text() const { return text_; }
  // Fires `value_changed` when the text differs from the current one.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  EventHandlers<std::string>& value_changed() { return value_changed_; }

  ContentType content_type() const { return content_type_; }
  // Choosing kPassword turns masking on; any other type leaves masking as it is.
  void SetContentType(ContentType type);

  // Whether the renderer shows the text as bullets. The text itself never changes.
  bool masked() const { return masked_; }
  void SetMasked(bool masked);

  // Most characters (Unicode code points) a user may enter; 0 means no limit.
  int character_limit() const { return character_limit_; }
  void SetCharacterLimit(int limit);

  // Asks the renderer to put the keyboard focus here. Each request gets a number from
  // one growing sequence, so of several fields the one asked last has the largest.
  void RequestFocus();
  std::uint64_t focus_request() const { return focus_request_; }

  // A user typing `characters` at the end of the text, one at a time: each character
  // the content type and limit accept is appended and fires one change event; the
  // others are dropped, as a keyboard filter drops them.
  InputResult UserType(std::string_view characters);
  // A user replacing the whole text (select all, paste): the accepted characters of
  // `text` become the text, with one change event if it differs.
  InputResult UserSet(std::string_view text);

 private:
  // Whether `character` (one code point in UTF-8) may follow `text` for a user.
  bool Accepts(std::string_view text, std::string_view character) const;

  std::string text_;
  EventHandlers<std::string> value_changed_;
  ContentType content_type_ = ContentType::kStandard;
  bool masked_ = false;
  int character_limit_ = 0;
  std::uint64_t focus_request_ = 0;
};

}  // namespace platform::ui
