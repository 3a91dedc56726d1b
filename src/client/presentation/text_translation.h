// One line of a screen's text table, and the lookup that turns a label's English into
// its Hindi. A line's English may hold "{}" holes that stand for texts the line does not
// own (a market's name, a date): "{}  (Open)" turns "Kalyan  (Open)" into
// "Kalyan  (ओपन)", carrying "Kalyan" over unchanged; the Hindi has as many holes, filled
// in the same order.
//
//   const TextTranslation* line = FindTranslation(table, label.name(), label.text());
//   if (line != nullptr) label.SetText(Translate(*line, label.text()));
//
// Threads: any thread; tables are constant.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace client {

// With `node` set ("Name" or "Name|Other") the line applies to labels of those names
// only (one English word that means two things on one screen, a row's label that also
// shows the server's texts); otherwise to every label that reads `english`.
struct TextTranslation {
  std::string_view english;
  std::string_view hindi;
  std::string_view node = {};
};

enum class LineScope {
  kEveryLine,
  kLinesNamingTheLabel,
};

// The line for a label named `name` that reads `text`: one for that name before one for
// any name, a whole text before a "{}" line; null when no line (in `scope`) reads so.
const TextTranslation* FindTranslation(std::span<const TextTranslation> table,
                                       std::string_view name,
                                       std::string_view text,
                                       LineScope scope = LineScope::kEveryLine);

// `text`, which `line` reads, in the line's Hindi.
std::string Translate(const TextTranslation& line, std::string_view text);

}  // namespace client
