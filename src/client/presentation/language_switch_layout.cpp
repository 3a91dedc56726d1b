/*
 * Builds the language row, wires its buttons to a translator and pairs a screen's labels with
 * their Hindi from a text table. The row is returned detached, along with raw pointers into it, so
 * whoever takes the row must keep it alive while those pointers are in use. Entries copy what each
 * label reads at the time, so they have to be collected while the labels still show English.
 */
#include "client/presentation/language_switch_layout.h"

#include <string>

#include "platform/ui/label.h"
#include "platform/ui/widget_builders.h"

namespace client {

namespace {

using platform::ui::AddCaptionedButton;
using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::Label;
using platform::ui::Panel;
using platform::ui::Styled;

// The English must match exactly in either case. A line that names the label wins wherever it
// stands in the table, while the first line without a node is kept as the fallback. Given one
// general line for a word and one for node X, label X gets the second and other labels with that
// word get the first.
const TextTranslation* Find(std::span<const TextTranslation> table, const Label& label) {
  const TextTranslation* by_text = nullptr;
  for (const TextTranslation& line : table) {
    if (line.english != label.text())
      continue;
    if (line.node == label.name())
      return &line;
    if (line.node.empty() && by_text == nullptr)
      by_text = &line;
  }
  return by_text;
}

}  // namespace

LanguageSwitchWidgets BuildLanguageSwitch(std::string_view name) {
  LanguageSwitchWidgets w;
  w.row = std::make_unique<Panel>(std::string(name));
  Styled(*w.row, "side-menu-row");
  AddStyledLabel(*w.row, "LanguageCaption", "field-caption", "Language");
  Panel& buttons = Styled(w.row->Add<Panel>("LanguageButtons"), "field-row", Arrangement::kRow);
  w.English = &AddCaptionedButton(buttons, "English", "English", "secondary-button");
  w.Hindi = &AddCaptionedButton(buttons, "Hindi", "हिंदी", "secondary-button");
  w.HindiBtn = &Styled(w.Hindi->Add<Panel>("HindiBtn"), "language-marker");
  AddStyledLabel(*w.HindiBtn, "HindiBtnMark", "language-mark", "✓");
  w.HindiBtn->SetActive(false);
  return w;
}

void BindLanguageSwitch(const LanguageSwitchWidgets& widgets, SimpleTranslator& translator) {
  // The handlers hold `translator` by reference, so it must outlive the buttons' presses;
  // `widgets` is not captured and may be a temporary.
  widgets.English->clicked().Add([&translator] { translator.English(); });
  widgets.Hindi->clicked().Add([&translator] { translator.Hindi(); });
}

std::vector<LanguageChanger> LanguageEntries(platform::ui::Node& root,
                                             std::span<const TextTranslation> table) {
  std::vector<LanguageChanger> entries;
  for (Label* label : root.FindAllOfKind<Label>()) {
    if (const TextTranslation* line = Find(table, *label))
      entries.push_back({label, label->text(), std::string(line->hindi)});
  }
  return entries;
}

}  // namespace client
