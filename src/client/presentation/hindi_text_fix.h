// A label that always reads "विवरण" ("details") in a Devanagari face, whatever language
// the rest of the screen is in.
//
//   screen.Attach<HindiTextFix>(payout.DetailsHeading, "Noto Sans Devanagari");
//
// Threads: UI thread only.
#pragma once

#include <string>

#include "platform/ui/component.h"
#include "platform/ui/label.h"

namespace client {

class HindiTextFix : public platform::ui::Component {
 public:
  static constexpr char kText[] = "विवरण";

  // `hindi_font` may be empty: the label keeps the look's font.
  HindiTextFix(platform::ui::Screen& screen, platform::ui::Label* label, std::string hindi_font);

  void Start() override;

  platform::ui::Label* textElement;
  std::string hindiFontAsset;
};

}  // namespace client
