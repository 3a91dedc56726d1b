/*
 * Fetches the game types and rebuilds the menu from them, one row per record. Start and CallPUI
 * both start PannGet, which caches the raw body and passes the decoded records to SHowdata. Names
 * and codes come from the records, while icons come from the picture list given at construction
 * and are matched by index alone.
 */
#include "client/markets/panna_get_api.h"

#include <utility>

#include "client/foundation/exchange.h"
#include "client/foundation/json_helper.h"
#include "client/markets/game_menu_layout.h"
#include "platform/json/encode.h"
#include "platform/log/log.h"
#include "platform/ui/label.h"

namespace client {

PannaGetAPi::PannaGetAPi(platform::ui::Screen& screen,
                         AppContext& context,
                         platform::ui::ListContainer* Container,
                         std::vector<platform::ui::Picture> PananImage)
    : Component(screen),
      context_(context),
      Container_(Container),
      PananImage_(std::move(PananImage)) {}

void PannaGetAPi::Start() {
  tasks().Start(PannGet());
}

void PannaGetAPi::CallPUI() {
  tasks().Start(PannGet());
}

platform::Task PannaGetAPi::PannGet() {
  Exchanged<std::vector<PananData>> answer =
      co_await context_.api.Exchange<std::vector<PananData>>(endpoint::kGetPanna);
  // Only an unhandled exchange stops here, with the cache and the rows left as they were. A reply
  // that is handled but not ok goes on and replaces both.
  if (!answer.handled())
    co_return;
  context_.state.PananaDataSave = std::move(answer.body);
  // A body that does not decode shows an empty menu.
  platform::LogInfo(JsonHelper1::ToJson(answer.reply, false));
  SHowdata(answer.reply);
}

void PannaGetAPi::SHowdata(const std::vector<PananData>& data) {
  Container_->RemoveAllRows();
  for (std::size_t i = 0; i < data.size(); ++i) {
    platform::ui::Node* row = Container_->AddRow();
    if (row == nullptr)
      return;
    const std::vector<platform::ui::Image*> images = row->FindAllOfKind<platform::ui::Image>();
    // The icon goes into the row's second image. With 3 pictures and 5 records, rows 0 to 2 get
    // icons and rows 3 and 4 keep what the template shows.
    if (i < PananImage_.size() && images.size() > 1)
      images[1]->SetPicture(PananImage_[i]);
    const std::vector<platform::ui::Label*> texts = row->TextElements();
    if (texts.size() < GameMenuRowText::kCount)
      continue;
    texts[GameMenuRowText::kName]->SetText(data[i].pannaname);
    texts[GameMenuRowText::kCode]->SetText(std::to_string(data[i].id));
  }
}

}  // namespace client
