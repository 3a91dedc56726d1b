// Loads the game types the server offers from "getpanna.php", keeps the raw reply as the
// run's game-menu cache and rebuilds the menu rows: name, code and the icon of the row's
// position, in the server's order.
//
//   screen.Attach<PannaGetAPi>(context, menu.Container, GameMenuIcons());
//   panna.CallPUI();  // a reload, from the manual wallet refresh
//
// Threads: UI thread only.
#pragma once

#include <vector>

#include "client/foundation/app_context.h"
#include "client/foundation/market_records.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"
#include "platform/ui/image.h"
#include "platform/ui/list_container.h"

namespace client {

class PannaGetAPi : public platform::ui::Component {
 public:
  PannaGetAPi(platform::ui::Screen& screen,
              AppContext& context,
              platform::ui::ListContainer* Container,
              std::vector<platform::ui::Picture> PananImage);

  void CallPUI();
  platform::Task PannGet();
  void SHowdata(const std::vector<PananData>& data);

  void Start() override;

 private:
  AppContext& context_;
  platform::ui::ListContainer* Container_;
  std::vector<platform::ui::Picture> PananImage_;
};

}  // namespace client
