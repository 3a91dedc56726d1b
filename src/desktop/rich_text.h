// Turns the label markup the screens write into the HTML subset that Qt labels draw:
// <b>, <i>, <u>, <size=NNpx>, <color=#RRGGBB>, <br> and line breaks, with runs of spaces
// kept as typed. Everything else is shown literally, so text from the server can never
// inject markup of its own.
//
//   label->setText(QString::fromStdString(MarkupToHtml("<b>Open</b>  10:00")));
//
// Threads: any thread.
#pragma once

#include <string>
#include <string_view>

namespace desktop {

std::string MarkupToHtml(std::string_view markup);
// The same text for a label that shows no markup: escaped, spaces and breaks kept.
std::string PlainToHtml(std::string_view text);

}  // namespace desktop
