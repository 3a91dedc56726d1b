#include "client/presentation/simple_translator.h"

#include <algorithm>
#include <utility>

#include "platform/log/log.h"
#include "platform/ui/screen.h"

namespace client {

namespace {

using platform::ui::Label;
using platform::ui::Node;
using platform::ui::NodeKind;

// Calls `visit` on every label of `node`'s subtree whose content changed after `since`,
// skipping the subtrees that did not change. A label that only moved (the news line,
// every frame) reads as before.
template <typename Visitor>
void VisitChangedLabels(Node& node, std::uint64_t since, Visitor&& visit) {
  if (node.subtree_revision() <= since)
    return;
  if (node.kind() == NodeKind::kLabel && node.content_revision() > since)
    visit(static_cast<Label&>(node));
  for (std::size_t k = 0; k < node.ChildCount(); ++k)
    VisitChangedLabels(*node.Child(k), since, visit);
}

}  // namespace

SimpleTranslator::SimpleTranslator(platform::ui::Screen& screen,
                                   std::vector<LanguageChanger> entries,
                                   platform::ui::Panel* hindi_marker,
                                   std::span<const TextTranslation> table)
    : Component(screen),
      languageChangerList(std::move(entries)),
      HindiBtn(hindi_marker),
      table_(table) {
  for (const LanguageChanger& entry : languageChangerList)
    listed_.insert(entry.textObj);
}

void SimpleTranslator::Start() {
  if (languageChangerList.empty())
    platform::LogWarning("SimpleTranslator: no text elements are assigned.");
}

void SimpleTranslator::Hindi() {
  if (HindiBtn != nullptr)
    HindiBtn->SetActive(true);
  // A listed label that a controller has rewritten since the screen was built (a chart's
  // heading that names its market) is translated from what it reads now, below.
  for (const LanguageChanger& entry : languageChangerList) {
    if (entry.textObj != nullptr && entry.textObj->text() == entry.english_Str)
      entry.textObj->SetText(entry.hindi_Str);
  }
  if (table_.empty())
    return;
  // The rows already built, then whatever changes from here on, frame by frame.
  TranslateChangedSince(0);
  watch_.Stop();
  watch_ = tasks().EveryFrame([this](double) { TranslateChangedSince(seen_revision_); });
}

void SimpleTranslator::English() {
  watch_.Stop();
  if (HindiBtn != nullptr)
    HindiBtn->SetActive(false);
  // A later text that a controller has rewritten since keeps what the controller wrote.
  for (const LaterText& text : later_texts_) {
    if (text.alive.Get() != nullptr && text.label->text() == text.hindi)
      text.label->SetText(text.english);
  }
  later_texts_.clear();
  for (const LanguageChanger& entry : languageChangerList) {
    if (entry.textObj != nullptr && entry.textObj->text() == entry.hindi_Str)
      entry.textObj->SetText(entry.english_Str);
  }
}

void SimpleTranslator::TranslateChangedSince(std::uint64_t since) {
  if (!screen().ChangedSince(since))
    return;
  VisitChangedLabels(screen(), since, [this](Label& label) { TranslateLabel(label); });
  seen_revision_ = Node::LatestRevision();
}

void SimpleTranslator::TranslateLabel(Label& label) {
  const LineScope scope =
      listed_.count(&label) > 0 ? LineScope::kEveryLine : LineScope::kLinesNamingTheLabel;
  const TextTranslation* line = FindTranslation(table_, label.name(), label.text(), scope);
  if (line == nullptr)
    return;
  std::string hindi = Translate(*line, label.text());
  if (hindi == label.text())
    return;
  LaterText text{label.Watch(), &label, label.text(), hindi};
  label.SetText(std::move(hindi));
  // A label a controller rewrites while Hindi is on keeps one entry, with its newest English.
  auto same = std::find_if(later_texts_.begin(), later_texts_.end(),
                           [&label](const LaterText& t) { return t.label == &label; });
  if (same != later_texts_.end()) {
    *same = std::move(text);
    return;
  }
  // Rows a rebuilt list dropped leave entries behind; they go before the list grows.
  std::erase_if(later_texts_, [](const LaterText& t) { return t.alive.Get() == nullptr; });
  later_texts_.push_back(std::move(text));
}

}  // namespace client
