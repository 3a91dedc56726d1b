/*
 * Holds a field's text and filters what a user enters, one UTF-8 character at a time, by length
 * limit and content type. Text set from code skips that filter. Typing appends and notifies per
 * accepted character, while replacing the whole text filters it first and notifies at most once.
 */
#include "platform/ui/text_field.h"

#include <utility>

#include "platform/ui/utf8_characters.h"

namespace platform::ui {
namespace {

std::uint64_t g_last_focus_request = 0;

bool IsDigit(std::string_view character) {
  return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

}  // namespace

TextField::TextField(std::string name) : Selectable(kKind, std::move(name)) {}

void TextField::SetText(std::string text) {
  if (Update(text_, std::move(text)))
    value_changed_.Fire(text_);
}

void TextField::SetTextWithoutNotify(std::string text) {
  Update(text_, std::move(text));
}

void TextField::SetContentType(ContentType type) {
  if (type == ContentType::kPassword)
    SetMasked(true);
  Update(content_type_, type);
}

void TextField::SetMasked(bool masked) {
  Update(masked_, masked);
}

void TextField::SetCharacterLimit(int limit) {
  Update(character_limit_, limit);
}

void TextField::RequestFocus() {
  // The counter is shared by all fields, so the highest number marks the latest request, and
  // asking again on the same field still registers as a change.
  focus_request_ = ++g_last_focus_request;
  MarkChanged();
}

bool TextField::Accepts(std::string_view text, std::string_view character) const {
  // `text` is the content before `character`: with a limit of 3, two characters admit a third and
  // then no more. Zero or less means no limit.
  if (character_limit_ > 0 &&
      CountUtf8Characters(text) >= static_cast<std::size_t>(character_limit_)) {
    return false;
  }
  switch (content_type_) {
    case ContentType::kStandard:
    case ContentType::kPassword:
      return true;
    case ContentType::kIntegerNumber:
      return IsDigit(character);
    case ContentType::kDecimalNumber:
      // Only the first point passes, so typing "1.2.3" yields "1.23".
      return IsDigit(character) || (character == "." && text.find('.') == std::string::npos);
    case ContentType::kPhoneNumber:
      return IsDigit(character) || character == "+" || character == "*" || character == "#";
  }
  return false;
}

InputResult TextField::UserType(std::string_view characters) {
  const InputResult result = CheckUserCanOperate();
  if (result != InputResult::kAccepted)
    return result;
  // A copy, as `characters` may view this field's own text.
  const std::string input(characters);
  const WeakHandle<const Node> watch = Watch();
  for (std::string_view character : Utf8Characters(input)) {
    // A change handler may have made the field read-only, or destroyed it.
    if (watch.Get() == nullptr)
      break;
    if (!interactive() || !Accepts(text_, character))
      continue;
    text_.append(character);
    MarkChanged();
    // The handler may replace the text or destroy the field, so no member is touched after this
    // until the watch is checked again.
    value_changed_.Fire(text_);
  }
  return result;
}

InputResult TextField::UserSet(std::string_view text) {
  const InputResult result = CheckUserCanOperate();
  if (result != InputResult::kAccepted)
    return result;
  std::string accepted;
  for (std::string_view character : Utf8Characters(text)) {
    // Checked against what has been accepted so far, not the current text, which is about to be
    // replaced.
    if (Accepts(accepted, character))
      accepted.append(character);
  }
  SetText(std::move(accepted));
  return result;
}

}  // namespace platform::ui
