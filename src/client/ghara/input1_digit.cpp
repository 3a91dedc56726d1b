/*
 * Listens to edits on two number fields and shows or hides each field's error mark. Start hooks
 * both fields to Check, which reads the current game type and lets Marked judge the text with the
 * same scoring that entries use.
 */
#include "client/ghara/input1_digit.h"

#include "client/foundation/game_catalog.h"
#include "client/ghara/ghara_layout.h"
#include "client/ghara/ghara_lines.h"

namespace client {

Input1Digit::Input1Digit(platform::ui::Screen& screen,
                         AppContext& context,
                         platform::ui::TextField* OpenNumber,
                         platform::ui::TextField* CloseNumber)
    : Component(screen), context_(context), OpenNumber_(OpenNumber), CloseNumber_(CloseNumber) {}

void Input1Digit::Start() {
  for (platform::ui::TextField* field : {OpenNumber_, CloseNumber_}) {
    // Either field may be null and is then left unwatched.
    if (field != nullptr)
      field->value_changed().Add([this, field](const std::string&) { Check(*field); });
  }
}

bool Input1Digit::Marked(int game, std::string_view text) {
  const bool panna = game == game_code::kDpCommon;
  const std::size_t limit = panna ? 3 : 1;
  // Shorter text is not marked, since "12" may still grow into a panna; from three characters on
  // it must score as accepted.
  if (panna && text.size() >= 3 && ScoreGharaInput(game, text) != GharaScore::kAccepted)
    return true;
  return text.size() > limit;
}

void Input1Digit::Check(platform::ui::TextField& field) {
  platform::ui::Node* mark = ErrorMarkOf(field);
  if (mark == nullptr)
    return;
  mark->SetActive(false);
  // The game type is read at each edit, so changing the game leaves a shown mark as it is until
  // the next edit.
  mark->SetActive(Marked(context_.state.betting.ANkNUmber, field.text()));
}

}  // namespace client
