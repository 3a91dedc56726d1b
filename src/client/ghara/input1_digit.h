// A live check of a pair of open/close number fields: on every edit the field's error
// mark (child 1 of its box) shows when the text cannot be a number of the current game:
// more than one character, or for the panna ghara more than three or three that are not
// a panna.
//
//   screen.Attach<Input1Digit>(context, ghara.Input1, ghara.Input2);
//
// Threads: UI thread only.
#pragma once

#include <string_view>

#include "client/foundation/app_context.h"
#include "platform/ui/component.h"
#include "platform/ui/text_field.h"

namespace client {

class Input1Digit : public platform::ui::Component {
 public:
  Input1Digit(platform::ui::Screen& screen,
              AppContext& context,
              platform::ui::TextField* OpenNumber,
              platform::ui::TextField* CloseNumber);

  // Whether `text` shows the mark under game type `game`.
  static bool Marked(int game, std::string_view text);

  void Start() override;

 private:
  void Check(platform::ui::TextField& field);

  AppContext& context_;
  platform::ui::TextField* OpenNumber_;
  platform::ui::TextField* CloseNumber_;
};

}  // namespace client
