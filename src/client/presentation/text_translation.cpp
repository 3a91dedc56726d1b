#include "client/presentation/text_translation.h"

#include <optional>
#include <vector>

namespace client {

namespace {

constexpr std::string_view kHole = "{}";

std::vector<std::string_view> Pieces(std::string_view english) {
  std::vector<std::string_view> pieces;
  for (std::size_t at = english.find(kHole); at != std::string_view::npos;
       at = english.find(kHole)) {
    pieces.push_back(english.substr(0, at));
    english.remove_prefix(at + kHole.size());
  }
  pieces.push_back(english);
  return pieces;
}

// The parts of `text` that the line's holes stand for, in order, when the line has holes
// and `text` reads like it. Each hole stands for at least one character, and for as few
// as it can before the line's next words.
std::optional<std::vector<std::string_view>> Holes(std::string_view english,
                                                   std::string_view text) {
  // Most lines are whole texts; they need no pieces.
  if (english.find(kHole) == std::string_view::npos)
    return std::nullopt;
  const std::vector<std::string_view> pieces = Pieces(english);
  if (pieces.size() < 2 || !text.starts_with(pieces.front()))
    return std::nullopt;
  std::vector<std::string_view> holes;
  std::size_t at = pieces.front().size();
  for (std::size_t k = 1; k + 1 < pieces.size(); ++k) {
    const std::size_t next = text.find(pieces[k], at + 1);
    if (next == std::string_view::npos)
      return std::nullopt;
    holes.push_back(text.substr(at, next - at));
    at = next + pieces[k].size();
  }
  const std::string_view last = pieces.back();
  if (text.size() < at + 1 + last.size() || !text.ends_with(last))
    return std::nullopt;
  holes.push_back(text.substr(at, text.size() - last.size() - at));
  return holes;
}

bool Names(const TextTranslation& line, std::string_view name) {
  for (std::string_view names = line.node; !names.empty();) {
    const std::size_t bar = names.find('|');
    if (names.substr(0, bar) == name)
      return true;
    names = bar == std::string_view::npos ? std::string_view() : names.substr(bar + 1);
  }
  return false;
}

bool Reads(const TextTranslation& line, std::string_view text) {
  return line.english == text || Holes(line.english, text).has_value();
}

// How closely a line fits: for this label by name, then a whole text before a pattern.
int Fit(const TextTranslation& line, std::string_view name, std::string_view text) {
  return (Names(line, name) ? 2 : 0) + (line.english == text ? 1 : 0);
}

}  // namespace

const TextTranslation* FindTranslation(std::span<const TextTranslation> table,
                                       std::string_view name,
                                       std::string_view text,
                                       LineScope scope) {
  const TextTranslation* best = nullptr;
  for (const TextTranslation& line : table) {
    const bool named = Names(line, name);
    if (!named && (!line.node.empty() || scope == LineScope::kLinesNamingTheLabel))
      continue;
    if (!Reads(line, text))
      continue;
    if (best == nullptr || Fit(line, name, text) > Fit(*best, name, text))
      best = &line;
  }
  return best;
}

std::string Translate(const TextTranslation& line, std::string_view text) {
  std::string hindi(line.hindi);
  if (line.english == text)
    return hindi;
  const std::optional<std::vector<std::string_view>> holes = Holes(line.english, text);
  if (!holes)
    return hindi;
  std::size_t from = 0;
  for (std::string_view hole : *holes) {
    const std::size_t at = hindi.find(kHole, from);
    if (at == std::string::npos)
      break;
    hindi.replace(at, kHole.size(), hole);
    from = at + hole.size();
  }
  return hindi;
}

}  // namespace client
