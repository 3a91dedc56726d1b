#include "client/presentation/text_translation.h"

namespace client {

namespace {

constexpr std::string_view kHole = "{}";

// The part of `text` that the line's "{}" stands for, when the line has one and `text`
// reads like it; a "{}" stands for at least one character.
std::optional<std::string_view> Hole(std::string_view english, std::string_view text) {
  const std::size_t at = english.find(kHole);
  if (at == std::string_view::npos)
    return std::nullopt;
  const std::string_view before = english.substr(0, at);
  const std::string_view after = english.substr(at + kHole.size());
  if (text.size() <= before.size() + after.size() || !text.starts_with(before) ||
      !text.ends_with(after))
    return std::nullopt;
  return text.substr(before.size(), text.size() - before.size() - after.size());
}

bool Reads(const TextTranslation& line, std::string_view text) {
  return line.english == text || Hole(line.english, text).has_value();
}

// How closely a line fits: for this label by name, then a whole text before a pattern.
int Fit(const TextTranslation& line, std::string_view name, std::string_view text) {
  return (line.node == name ? 2 : 0) + (line.english == text ? 1 : 0);
}

}  // namespace

const TextTranslation* FindTranslation(std::span<const TextTranslation> table,
                                       std::string_view name,
                                       std::string_view text) {
  const TextTranslation* best = nullptr;
  for (const TextTranslation& line : table) {
    if ((!line.node.empty() && line.node != name) || !Reads(line, text))
      continue;
    if (best == nullptr || Fit(line, name, text) > Fit(*best, name, text))
      best = &line;
  }
  return best;
}

std::string Translate(const TextTranslation& line, std::string_view text) {
  const std::optional<std::string_view> hole = Hole(line.english, text);
  if (!hole || line.english == text)
    return std::string(line.hindi);
  std::string hindi(line.hindi);
  if (const std::size_t at = hindi.find(kHole); at != std::string::npos)
    hindi.replace(at, kHole.size(), *hole);
  return hindi;
}

}  // namespace client
