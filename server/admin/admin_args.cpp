/*
 * Turns command-line words into named values and bare switches, then hands them out with type and
 * range checks. Parse settles only the shape: names start with two dashes, appear once, and take
 * the next word as value unless the caller listed them as switches. Whether a name is known is
 * left to OnlyThese, so a command should call it to catch misspelt names. Errors name the argument
 * concerned, so they can be shown to the operator as they are.
 */
#include "server/admin/admin_args.h"

#include <algorithm>

#include "server/core/form.h"

namespace server {

Result<AdminArgs> AdminArgs::Parse(const std::vector<std::string>& words,
                                   const std::vector<std::string>& switches) {
  AdminArgs args;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // The minimum of three characters refuses a bare "--", which would otherwise give an empty
    // name.
    if (word.size() < 3 || word.compare(0, 2, "--") != 0) {
      return Error{"unexpected argument \"" + word + "\" (expected --name value)", ""};
    }
    std::string name = word.substr(2);
    // Has looks at values and switches alike, and must run before `name` is moved into either
    // container.
    if (args.Has(name)) return Error{word + " given twice", ""};
    if (std::find(switches.begin(), switches.end(), name) != switches.end()) {
      args.switches_.insert(std::move(name));
      continue;
    }
    // The increment consumes the value, so the loop does not see it as a name. The next word is
    // taken whatever it looks like: "--note --x" stores "--x" as the value of note.
    if (++i >= words.size()) return Error{"missing value for " + word, ""};
    if (!IsValidUtf8(words[i])) return Error{"value of " + word + " is not UTF-8", ""};
    args.values_.emplace(std::move(name), words[i]);
  }
  return args;
}

bool AdminArgs::Has(std::string_view name) const {
  return values_.find(name) != values_.end() || switches_.find(name) != switches_.end();
}

Result<std::string> AdminArgs::Text(std::string_view name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return Error{"missing --" + std::string(name), ""};
  // An empty value is kept by Parse and refused only here, so Has is true for it although Text
  // fails.
  if (it->second.empty()) return Error{"--" + std::string(name) + " is empty", ""};
  return it->second;
}

Result<int64_t> AdminArgs::Integer(std::string_view name, int64_t min, int64_t max) const {
  Result<std::string> text = Text(name);
  if (!text.ok()) return text.error();
  Error bad{"--" + std::string(name) + " must be a whole number from " + std::to_string(min) +
                " to " + std::to_string(max),
            ""};
  // Up to 18 digits cannot overflow int64_t, so the range test below works on the true value.
  // Leading zeros count towards the length.
  if (text->size() > 18) return bad;
  int64_t value = 0;
  for (char c : *text) {
    // A minus sign is refused too, so no negative number can be given, even where `min` is below
    // zero.
    if (c < '0' || c > '9') return bad;
    value = value * 10 + (c - '0');
  }
  if (value < min || value > max) return bad;
  return value;
}

Result<Paise> AdminArgs::Money(std::string_view name) const {
  Result<std::string> text = Text(name);
  if (!text.ok()) return text.error();
  Result<Paise> paise = ParseRupees(*text);
  if (!paise.ok()) {
    // Replaces the parser's own error with one that names the argument.
    return Error{"--" + std::string(name) + " must be an amount in rupees such as 100 or 12.5",
                 ""};
  }
  return paise;
}

// `known` holds names without the dashes and must list the switches as well as the arguments that
// take values.
Status AdminArgs::OnlyThese(const std::vector<std::string_view>& known) const {
  for (const auto& [name, value] : values_) {
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      return Error{"unknown argument --" + name, ""};
    }
  }
  for (const std::string& name : switches_) {
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      return Error{"unknown argument --" + name, ""};
    }
  }
  return Status::Ok();
}

}  // namespace server
